// Names that are not UTF-8 in the --report text: still valid JSON, still told
// apart, their bytes given back exactly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "cli/json_report.h"
#include "run/run_report.h"

namespace orlanvex::cli {
namespace {

using json = nlohmann::ordered_json;

// The name also goes into both paths, so one broken byte in it reaches three fields of the unit.
UnitReport UnitNamed(const std::string& name) {
  UnitReport unit;
  unit.unit.name = name;
  unit.unit.folder = "Mod/" + name;
  unit.unit.export_dir = "Mod/Export/" + name;
  unit.result = UnitResult::kDone;
  return unit;
}

// Parsing throws on malformed JSON or invalid UTF-8, so a bad report fails the test before any
// field is compared.
json ReportOf(const RunReport& report) {
  return json::parse(RunReportJson(report, RunEnd{}));
}

TEST(JsonReportNames, NamesThatShowAlikeKeepTheirBytes) {
  RunReport report;
  // The literals are split because a \x escape takes in every hex digit after it, and the "c" of
  // "cole" is one.
  report.units = {UnitNamed("\xC9"
                            "cole"),
                  UnitNamed("\xC8"
                            "cole")};
  const json units = ReportOf(report)["units"];

  EXPECT_EQ(units[0]["unit"], units[1]["unit"]) << "both show U+FFFD in the byte's place";
  EXPECT_EQ(units[0]["unit"],
            "\xEF\xBF\xBD"
            "cole");
  // Two hex digits per byte of the whole name: c9, then 63 6f 6c 65 for "cole". A missing key
  // reads as "" and fails the comparison.
  EXPECT_EQ(units[0].value("unit_bytes", ""), "c9636f6c65");
  EXPECT_EQ(units[1].value("unit_bytes", ""), "c8636f6c65");
  // 4d6f642f is "Mod/": the valid part of the path is encoded too.
  EXPECT_EQ(units[0].value("folder_bytes", ""), "4d6f642fc9636f6c65");
}

TEST(JsonReportNames, Utf8NamesGainNothing) {
  RunReport report;
  report.units = {UnitNamed("Škoda Chůze")};
  const json unit = ReportOf(report)["units"][0];

  EXPECT_EQ(unit["unit"], "Škoda Chůze");
  // These letters take several bytes each but are valid UTF-8, so no key of the unit may have the
  // suffix.
  for (const auto& [key, value] : unit.items()) {
    EXPECT_EQ(key.find("_bytes"), std::string::npos) << key;
  }
}

TEST(JsonReportNames, AnArrayGivesEachBrokenItemsBytesAndNullForTheRest) {
  RunReport report;
  report.units = {UnitNamed("Orc")};
  report.units[0].unit.skipped_files = {"ok.flc",
                                        "\xFF"
                                        ".flc"};
  const json unit = ReportOf(report)["units"][0];

  // Stops here if the key is missing, since operator[] on a const object needs it to exist.
  ASSERT_TRUE(unit.contains("skipped_files_bytes"));
  // Entries keep the positions of skipped_files: null for "ok.flc", hex for the second.
  EXPECT_EQ(unit["skipped_files_bytes"], json::array({nullptr, "ff2e666c63"}));
  EXPECT_FALSE(unit.contains("stale_sprites_bytes")) << "an empty array needs none";
}

}  // namespace
}  // namespace orlanvex::cli
