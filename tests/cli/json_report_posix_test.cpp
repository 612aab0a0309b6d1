// --report read back with a JSON parser: every field of a pack's report, a
// single run's and an interrupted pack's, each checked against what the run
// did and said (its exit status, its log, its files).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "convert/slot_job.h"
#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/cli_fixture.h"
#include "support/file_bytes.h"
#include "support/flic_bytes.h"
#include "support/own_processes.h"
#include "support/run_program.h"
#include "support/window_pack.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

constexpr const char* kRealConverter = "/usr/bin/ffmpeg";

// Each object has exactly the keys README documents, in that order.
const std::vector<std::string> kRunKeys = {"format", "exit_status",     "interrupted",
                                           "units",  "sprites_written", "error"};
const std::vector<std::string> kUnitKeys = {
    "unit",          "folder",        "ini",
    "export_folder", "slots",         "sprites_written",
    "skipped_files", "stale_sprites", "stale_sprites_removed",
    "sheet",         "warnings",      "errors",
    "result"};
const std::vector<std::string> kSlotKeys = {"slot",           "file",      "source", "key",
                                            "outside",        "converted", "frames", "sprites",
                                            "frames_checked", "log",       "reason"};
const std::vector<std::string> kWarningKeys = {"kind", "file", "text"};

// nlohmann::json sorts its keys; ordered_json keeps the file's order.
nlohmann::ordered_json ReadReport(const std::string& path) {
  return nlohmann::ordered_json::parse(ReadFile(path));
}

std::vector<std::string> OrderedKeys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Every key in its place, all the way down.
void ExpectDocumentedKeys(const nlohmann::ordered_json& report) {
  EXPECT_EQ(OrderedKeys(report), kRunKeys);
  for (const auto& unit : report["units"]) {
    EXPECT_EQ(OrderedKeys(unit), kUnitKeys) << unit["unit"];
    for (const auto& slot : unit["slots"]) EXPECT_EQ(OrderedKeys(slot), kSlotKeys) << slot["file"];
    for (const auto& warning : unit["warnings"]) EXPECT_EQ(OrderedKeys(warning), kWarningKeys);
  }
}

// The lines stand in the log in this order.
void ExpectInLogInOrder(const std::vector<std::string>& lines, const std::string& log) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::size_t found = log.find(line + "\n", at);
    ASSERT_NE(found, std::string::npos) << line << "\nin\n" << log;
    at = found + line.size();
  }
}

std::size_t BmpFilesUnder(const std::string& folder) {
  std::size_t count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(ToFsPath(folder))) {
    count += entry.path().extension() == ".bmp";
  }
  return count;
}

std::vector<std::string> Strings(const nlohmann::ordered_json& array) {
  return array.get<std::vector<std::string>>();
}

// A failed slot's reason: its log lines but the generic file-error line.
void ExpectReasonFromLog(const nlohmann::ordered_json& slot) {
  std::vector<std::string> expected;
  for (const std::string& line : Strings(slot["log"])) {
    if (line != kFileErrorLine) expected.push_back(line);
  }
  EXPECT_FALSE(expected.empty()) << slot["file"];
  EXPECT_EQ(Strings(slot["reason"]), expected);
}

class JsonReport : public CliFixture {
 protected:
  void PackFlic(const std::string& relative, int frames) {
    WritePackFlic(pack_, relative, frames, 40, 30);
  }

  // Units in the order the report lists them (their paths, sorted).
  void MakePack() {
    PackFlic("Die2.flc", 8);
    PackFlic("broken/run.flc", 16);
    WriteWholeFile(pack_ + "broken/walk.flc", "no FLIC at all");
    PackFlic("goblin/ArcherWalk.flc", 16);
    PackFlic("goblin/readme.flc", 8);  // fits no slot
    PackFlic("orc/walk.flc", 8);
    PackFlic("orc/orc-walk.flc", 8);     // a second walk: the unit fails
    PackFlic("orc/elite/idle.flc", 20);  // no multiple of 8
    PackFlic("wolf/walk.flc", 4);        // fewer than 8: no sprite
  }

  std::string pack_ = work_ + "pack/";
};

TEST_F(JsonReport, PackSaysWhatTheRunSaidAndDid) {
  MakePack();
  // An earlier run's sprite this run does not write: a stale one, said in
  // the log and in the report.
  ASSERT_TRUE(ForceDirectories(work_ + "Export/goblin"));
  WriteWholeFile(work_ + "Export/goblin/55_0.bmp", "an earlier run's");
  const ProgramResult result = cli_.Run(
      {"--pack", "pack", "--report", "report.json", "--sheet", "sheet.png", "--jobs", "2"});
  ASSERT_EQ(result.exit_code, 1) << result.err;
  const auto report = ReadReport(work_ + "report.json");
  ExpectDocumentedKeys(report);
  EXPECT_EQ(report["format"], 1);
  EXPECT_EQ(report["exit_status"], result.exit_code);
  EXPECT_EQ(report["interrupted"], false);
  const std::string export_root = FromFsPath(ToFsPath(work_ + "Export"));
  EXPECT_EQ(report["sprites_written"], BmpFilesUnder(export_root) - 1) << "the stale one aside";

  const auto& units = report["units"];
  ASSERT_EQ(units.size(), 6u);
  const std::vector<std::string> names = {".", "broken", "goblin", "orc", "orc/elite", "wolf"};
  const std::vector<std::string> results = {"done",   "slot_failed", "done",
                                            "failed", "done",        "slot_failed"};
  std::size_t sprites = 0;
  for (std::size_t u = 0; u < units.size(); ++u) {
    const auto& unit = units[u];
    EXPECT_EQ(unit["unit"], names[u]);
    EXPECT_EQ(unit["folder"], u == 0 ? "pack" : "pack/" + names[u]);
    const std::string export_dir = u == 0 ? export_root : export_root + "/" + names[u];
    EXPECT_EQ(unit["export_folder"], export_dir);
    EXPECT_EQ(unit["result"], results[u]) << names[u];
    std::size_t unit_sprites = 0;
    for (const auto& slot : unit["slots"]) {
      EXPECT_EQ(slot["source"], "name");
      EXPECT_TRUE(slot["file"].get<std::string>().starts_with("pack/" + (u == 0 ? "" : names[u])));
      ExpectInLogInOrder(Strings(slot["log"]), result.out);
      EXPECT_EQ(slot["frames_checked"], true) << "the built-in reader read them all";
      if (slot["converted"]) {
        EXPECT_EQ(slot["reason"], json::array());
      } else {
        ExpectReasonFromLog(slot);
      }
      unit_sprites += slot["sprites"].get<std::size_t>();
    }
    EXPECT_EQ(unit["sprites_written"], unit_sprites);
    EXPECT_EQ(Strings(unit["stale_sprites"]), names[u] == "goblin"
                                                  ? std::vector<std::string>{"55_0.bmp"}
                                                  : std::vector<std::string>{})
        << names[u];
    EXPECT_EQ(unit["stale_sprites_removed"], 0);
    sprites += unit_sprites;
    if (names[u] == "goblin") {
      EXPECT_NE(result.out.find("goblin: Stale sprites left from an earlier run: 1 (--clean "
                                "removes them)"),
                std::string::npos)
          << result.out;
    }
    // Every unit that wrote its liste.txt got its sheet beside it.
    if (fs::exists(ToFsPath(export_dir + "/liste.txt"))) {
      EXPECT_EQ(unit["sheet"], export_dir + "/sheet.png");
      EXPECT_TRUE(fs::exists(ToFsPath(export_dir + "/sheet.png")));
    } else {
      EXPECT_TRUE(unit["sheet"].is_null()) << names[u];
    }
    for (const std::string& error : Strings(unit["errors"])) {
      EXPECT_NE(result.out.find(error), std::string::npos) << error;
    }
    for (const auto& warning : unit["warnings"]) {
      const std::string said = names[u] + ": " + warning["text"].get<std::string>() + "\n";
      EXPECT_NE(result.err.find(said), std::string::npos) << said << result.err;
    }
  }
  EXPECT_EQ(report["sprites_written"], sprites);

  // What each unit's fixture holds.
  const auto& broken = units[1]["slots"];
  ASSERT_EQ(broken.size(), 2u);
  EXPECT_EQ(broken[0]["slot"], "walk");
  EXPECT_EQ(broken[0]["file"], "pack/broken/walk.flc");
  EXPECT_EQ(broken[0]["converted"], false);
  EXPECT_EQ(broken[0]["frames"], 0);
  EXPECT_EQ(broken[0]["sprites"], 0);
  ASSERT_EQ(broken[0]["reason"].size(), 1u);
  EXPECT_TRUE(broken[0]["reason"][0].get<std::string>().starts_with(
      "pack/broken/walk.flc: too short for a FLIC file"));
  EXPECT_EQ(broken[1]["slot"], "run");
  EXPECT_EQ(broken[1]["frames"], 16);
  EXPECT_EQ(broken[1]["sprites"], 10);
  EXPECT_EQ(Strings(broken[1]["log"]), std::vector<std::string>{"run.flc: 16 frames | 16 snímků"});

  const auto& goblin = units[2];
  EXPECT_EQ(Strings(goblin["skipped_files"]), std::vector<std::string>{"pack/goblin/readme.flc"});
  ASSERT_EQ(goblin["warnings"].size(), 1u);
  EXPECT_EQ(goblin["warnings"][0]["kind"], "skipped_file");
  EXPECT_EQ(goblin["warnings"][0]["file"], "pack/goblin/readme.flc");

  const auto& orc = units[3];
  EXPECT_EQ(orc["slots"], json::array());
  ASSERT_EQ(orc["errors"].size(), 1u);
  EXPECT_NE(orc["errors"][0].get<std::string>().find("pack/orc/orc-walk.flc, pack/orc/walk.flc"),
            std::string::npos);

  const auto& elite = units[4]["warnings"];
  ASSERT_EQ(elite.size(), 1u);
  EXPECT_EQ(elite[0]["kind"], "frames_left_out");
  EXPECT_EQ(elite[0]["file"], "pack/orc/elite/idle.flc");

  const auto& wolf = units[5];
  EXPECT_EQ(wolf["slots"][0]["converted"], true);
  EXPECT_EQ(wolf["slots"][0]["frames"], 4);
  EXPECT_EQ(wolf["slots"][0]["sprites"], 0);
  ASSERT_EQ(wolf["warnings"].size(), 1u);
  EXPECT_EQ(wolf["warnings"][0]["kind"], "no_sprite");
  EXPECT_EQ(wolf["warnings"][0]["file"], "pack/wolf/walk.flc");
}

// A single run is a pack of one unit named "." without a folder; its slots
// come from their options. ffmpeg's flood reaches the slot's log folded.
TEST_F(JsonReport, SingleRunWithAFailedSlot) {
  const std::string walk = Flic("walk.flc", UnitFlic(40, 30, 16));
  const std::string run = inputs_ + "run.flc";
  WriteWholeFile(run, "no FLIC at all");
  const std::string warning = "[flic @ 0x55d0] pixel_countdown 4 is out of range";
  const ProgramOptions options{Environment("#!/bin/sh\nyes '" + warning + "' | head -n 300\nexec " +
                                           std::string(kRealConverter) + " \"$@\"\n"),
                               work_};
  const ProgramResult result = cli_.Run({"--walk", walk, "--run", run, "--converter", "ffmpeg",
                                         "--report", "r.json", "--sheet", "s.png"},
                                        options);
  ASSERT_EQ(result.exit_code, 1) << result.err;
  const auto report = ReadReport(work_ + "r.json");
  ExpectDocumentedKeys(report);
  EXPECT_EQ(report["exit_status"], 1);
  ASSERT_EQ(report["units"].size(), 1u);
  const auto& unit = report["units"][0];
  EXPECT_EQ(unit["unit"], ".");
  EXPECT_EQ(unit["folder"], "");
  EXPECT_EQ(unit["sheet"], "s.png");
  EXPECT_TRUE(fs::exists(ToFsPath(work_ + "s.png")));
  EXPECT_EQ(unit["result"], "slot_failed");
  EXPECT_EQ(unit["sprites_written"], 10);
  const auto& slots = unit["slots"];
  ASSERT_EQ(slots.size(), 2u);
  for (const auto& slot : slots) {
    EXPECT_EQ(slot["source"], "option");
    ExpectInLogInOrder(Strings(slot["log"]), result.out);
    // However the flood came in reads, it is a line or few with their counts.
    EXPECT_TRUE(slot["log"][0].get<std::string>().starts_with(warning + " (×")) << slot["log"];
    EXPECT_LT(slot["log"].size(), 8u) << slot["log"];
  }
  EXPECT_EQ(slots[0]["converted"], true);
  EXPECT_EQ(slots[1]["converted"], false);
  EXPECT_EQ(slots[1]["file"], run);
  ExpectReasonFromLog(slots[1]);
  EXPECT_EQ(Strings(slots[1]["log"]).back(), kFileErrorLine);
}

// ffmpeg forced on a file our reader cannot read: its sprites are written,
// but the slot says its frames went unchecked, and so does a warning.
TEST_F(JsonReport, FramesFfmpegGaveUncheckedAreMarked) {
  const std::string walk = inputs_ + "walk.flc";
  const FlicBytes deep = Depth16Flic(16, 8, 16);
  WriteWholeFile(walk, std::string(deep.begin(), deep.end()));
  const ProgramResult result = cli_.Run(
      {"--walk", walk, "--converter", "ffmpeg", "--report", "r.json"}, {Environment(), work_});
  const auto report = ReadReport(work_ + "r.json");
  ExpectDocumentedKeys(report);
  const auto& unit = report["units"][0];
  const auto& slot = unit["slots"][0];
  ASSERT_EQ(slot["converted"], true) << result.out << result.err;
  EXPECT_EQ(slot["frames_checked"], false);
  ASSERT_EQ(unit["warnings"].size(), 1u);
  EXPECT_EQ(unit["warnings"][0]["kind"], "frames_unchecked");
  EXPECT_EQ(unit["warnings"][0]["file"], walk);
  const std::string said = "orlanvex-cli: " + unit["warnings"][0]["text"].get<std::string>();
  EXPECT_NE(result.err.find(said), std::string::npos) << result.err;
}

// A single run whose sheet cannot be written ends with exit status 3; the
// report says so and names the error.
TEST_F(JsonReport, SheetThatCannotBeWrittenIsTheUnitsError) {
  const std::string walk = Flic("walk.flc", UnitFlic(40, 30, 8));
  fs::create_directories(ToFsPath(work_ + "taken.png"));  // a folder in the sheet's place
  const ProgramResult result =
      cli_.Run({"--walk", walk, "--report", "r.json", "--sheet", "taken.png"});
  ASSERT_EQ(result.exit_code, 3) << result.err;
  const auto report = ReadReport(work_ + "r.json");
  EXPECT_EQ(report["exit_status"], 3);
  const auto& unit = report["units"][0];
  EXPECT_TRUE(unit["sheet"].is_null());
  ASSERT_EQ(unit["errors"].size(), 1u);
  EXPECT_NE(result.err.find(unit["errors"][0].get<std::string>()), std::string::npos) << result.err;
  EXPECT_EQ(unit["result"], "done");
}

// ffmpeg chosen and missing: nothing is done, and the report still says so
// for every unit.
TEST_F(JsonReport, PackWithoutTheConverterItChose) {
  MakePack();
  const ProgramResult result =
      cli_.Run({"--pack", "pack", "--converter", "ffmpeg", "--report", "r.json"},
               {std::vector<std::string>{"PATH=" + bin_.path().string()}, work_});
  ASSERT_EQ(result.exit_code, 1) << result.out << result.err;
  const auto report = ReadReport(work_ + "r.json");
  ExpectDocumentedKeys(report);
  EXPECT_EQ(report["exit_status"], 1);
  ASSERT_EQ(report["units"].size(), 6u);
  for (const auto& unit : report["units"]) {
    EXPECT_EQ(unit["result"], "failed");
    ASSERT_EQ(unit["errors"].size(), 1u);
    EXPECT_NE(result.out.find(unit["errors"][0].get<std::string>()), std::string::npos);
  }
}

// Ctrl+C while the converters hang: the report is still written, with the
// interrupt's exit status and the units it never finished.
TEST_F(JsonReport, InterruptedPack) {
  MakePack();
  // The converters write their ids down: the interrupt waits for this
  // test's own to start, for at most 30 s.
  const std::string pids = work_ + "converter.pids";
  const std::vector<std::string> env =
      Environment("#!/bin/sh\n" + RecordOwnPidLine(pids) + "echo started\nexec sleep 627\n");
  const std::string script =
      "\"$0\" --pack pack --converter ffmpeg --jobs 2 --report r.json & pid=$!\n"
      "i=0; while [ ! -s '" +
      pids +
      "' ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\n"
      "kill -INT $pid; wait $pid; echo \"status $?\"\n";
  const ProgramResult result = cli_.RunInShell(script, {}, {env, work_});
  ASSERT_TRUE(result.out.ends_with("\nstatus 130\n")) << result.out << result.err;
  const auto report = ReadReport(work_ + "r.json");
  ExpectDocumentedKeys(report);
  EXPECT_EQ(report["exit_status"], 130);
  EXPECT_EQ(report["interrupted"], true);
  EXPECT_EQ(report["sprites_written"], 0);
  ASSERT_EQ(report["units"].size(), 6u);
  // The first unit's slot was the one waited for: none was done.
  EXPECT_EQ(report["units"][0]["result"], "not_converted");
  EXPECT_EQ(report["units"][0]["slots"], json::array());
  EXPECT_EQ(report["units"][3]["result"], "failed");  // two walks: before any work
  EXPECT_FALSE(RecordedPids(pids).empty());
  EXPECT_EQ(StillRunning(RecordedPids(pids)), std::vector<int>{}) << "no converter left";
}

}  // namespace
}  // namespace orlanvex::test
