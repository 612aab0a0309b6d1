// The civ colours' option value and where a civ's palette comes from: its
// number looked up as Palettes/ntpNN.pcx beside the unit folders, letter
// case aside, or a PCX file; every failure names the file.
#include "run/civ_colours.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

namespace fs = std::filesystem;

TEST(CivColoursNamed, ANumberOfTheGamesCivsOrAFile) {
  const struct {
    const char* text;
    std::optional<CivColours> colours;
    const char* error;
  } cases[] = {
      {"0", CivColours{0, {}}, ""},
      {"31", CivColours{31, {}}, ""},
      {"07", CivColours{7, {}}, ""},
      {"32", std::nullopt,
       "32 is no civ: the game's are 0 to 31 | 32 není civilizace: hra zná civilizace 0 až 31"},
      {"ntp05.pcx", CivColours{std::nullopt, "ntp05.pcx"}, ""},
      {"5.pcx", CivColours{std::nullopt, "5.pcx"}, ""},
      {"12345", CivColours{std::nullopt, "12345"}, ""},  // a file of that name
      {"", std::nullopt,
       "give a civ's number, 0 to 31, or a PCX file | zadejte číslo civilizace, 0 až 31, nebo "
       "soubor PCX"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(CivColoursNamed(c.text, error), c.colours) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// A 1 x 1 palette file whose entry i is (i, seed, 255 - i).
std::string PaletteFile(std::uint8_t seed) {
  std::string bytes(128, '\0');
  bytes[0] = 0x0A, bytes[1] = 5, bytes[2] = 1, bytes[3] = 8, bytes[65] = 1, bytes[66] = 2;
  bytes += std::string("\x07\xC1\xFF\x0C", 4);
  for (int i = 0; i < 256; ++i) {
    bytes += {static_cast<char>(i), static_cast<char>(seed), static_cast<char>(255 - i)};
  }
  return bytes;
}

class CivPaletteTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(ToFsPath(dir_.Folder() + "Units/Archer"));
    fs::create_directories(ToFsPath(dir_.Folder() + "Units/PALETTES"));
    WriteWholeFile(dir_.Folder() + "Units/PALETTES/NTP05.PCX", PaletteFile(5));
    WriteWholeFile(dir_.Folder() + "Units/PALETTES/ntp06.pcx", "not a palette");
    unit_.folder = dir_.Folder() + "Units/Archer";
  }
  test::TempDir dir_;
  Unit unit_;
};

TEST_F(CivPaletteTest, ByNumberBesideTheUnitFoldersLetterCaseAside) {
  const CivPalette civ = CivPaletteFor(CivColours{5, {}}, unit_);
  ASSERT_TRUE(civ.palette.has_value()) << civ.error;
  EXPECT_EQ((*civ.palette)[10], (Rgb{10, 5, 245}));
  // Files given one by one: the folder that holds the first file's folder.
  Unit by_files;
  by_files.filled.push_back({1, dir_.Folder() + "Units/Archer/walk.flc", SlotSource::kSlotOption});
  EXPECT_EQ(CivPaletteFor(CivColours{5, {}}, by_files).palette, civ.palette);
  EXPECT_FALSE(CivPaletteFor(CivColours{}, unit_).palette.has_value());
  EXPECT_EQ(CivPaletteFor(CivColours{}, unit_).error, "");
}

TEST_F(CivPaletteTest, WhatCannotBeHadIsNamed) {
  const std::string palettes = FromFsPath(ToFsPath(dir_.Folder() + "Units").lexically_normal()) +
                               kPathSeparator + "PALETTES" + kPathSeparator;
  const struct {
    CivColours colours;
    std::string error_start;
  } cases[] = {
      {{7, {}}, palettes + "ntp07.pcx: Cannot open file | Nelze otevřít soubor"},
      {{6, {}}, palettes + "ntp06.pcx: too short for a PCX file"},
      {{std::nullopt, dir_.Folder() + "gone.pcx"},
       dir_.Folder() + "gone.pcx: Cannot open file | Nelze otevřít soubor"},
  };
  // Windows keeps the folder's part as the lookup wrote it: its case does not count.
  const auto lower = [](std::string text) {
    for (char& ch : text) ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    return text;
  };
  for (const auto& c : cases) {
    const CivPalette civ = CivPaletteFor(c.colours, unit_);
    EXPECT_FALSE(civ.palette.has_value());
    EXPECT_EQ(lower(civ.error).rfind(lower(c.error_start), 0), 0u) << civ.error;
  }
}

}  // namespace
}  // namespace orlanvex
