// The PCX palette reader: a 256-colour palette file gives its 256 entries;
// any other file a PcxError naming it and why. The game's 32 civ palettes
// are read too, where the shared folder of real files is there.
#include "image/pcx_palette.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A 1 x 1 version-5 PCX file of 8 bits in one plane, as the game's are.
Bytes PaletteFile() {
  Bytes bytes(128, 0);
  bytes[0] = 0x0A, bytes[1] = 5, bytes[2] = 1, bytes[3] = 8, bytes[65] = 1, bytes[66] = 2;
  bytes.insert(bytes.end(), {0x07, 0xC1, 0xFF});  // the picture: index 7, then a run
  bytes.push_back(0x0C);
  for (int i = 0; i < 256; ++i) {
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                               static_cast<std::uint8_t>(i * 3)});
  }
  return bytes;
}

Bytes Changed(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes.at(at) = value;
  return bytes;
}

TEST(DecodePcxPalette, TheLast768BytesAfterTheirMark) {
  const Palette palette = DecodePcxPalette(PaletteFile(), "ntp00.pcx");
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(palette[i], (Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                               static_cast<std::uint8_t>(i * 3)}))
        << i;
  }
  // A larger picture before it changes nothing.
  Bytes larger = PaletteFile();
  larger.insert(larger.begin() + 128, 1000, 0x11);
  EXPECT_EQ(DecodePcxPalette(larger, "big.pcx"), palette);
}

TEST(DecodePcxPalette, RefusesWhatIsNoPaletteFileNamingIt) {
  const Bytes good = PaletteFile();
  const std::size_t mark = good.size() - 769;
  const struct {
    const char* label;
    Bytes bytes;
    const char* reason;
  } cases[] = {
      {"empty",
       {},
       "too short for a PCX file with a 256-colour palette (0 bytes) | na soubor PCX s paletou "
       "256 barev příliš krátký (0 B)"},
      {"one byte short of a header and a palette", Bytes(good.begin(), good.begin() + 896),
       "too short for a PCX file with a 256-colour palette (896 bytes) | na soubor PCX s paletou "
       "256 barev příliš krátký (896 B)"},
      {"a BMP", Changed(good, 0, 'B'), "not a PCX file | není to soubor PCX"},
      {"16 colours", Changed(good, 3, 4),
       "a PCX picture of 4 bits in 1 planes, not of 256 colours | obrázek PCX: bitů 4, rovin 1, "
       "ne 256 barev"},
      {"24-bit", Changed(good, 65, 3),
       "a PCX picture of 8 bits in 3 planes, not of 256 colours | obrázek PCX: bitů 8, rovin 3, "
       "ne 256 barev"},
      {"version 3", Changed(good, 1, 3),
       "PCX version 3, which holds no 256-colour palette | PCX verze 3, která paletu 256 barev "
       "nemá"},
      {"no mark", Changed(good, mark, 0x0B),
       "no 256-colour palette at the end of the PCX file | na konci souboru PCX není paleta 256 "
       "barev"},
  };
  for (const auto& c : cases) {
    try {
      DecodePcxPalette(c.bytes, "civ.pcx");
      ADD_FAILURE() << c.label << ": read";
    } catch (const PcxError& error) {
      EXPECT_EQ(error.what(), std::string("civ.pcx: ") + c.reason) << c.label;
    }
  }
}

TEST(ReadPcxPalette, NamesAFileThatCannotBeRead) {
  test::TempDir dir;
  const std::string path = dir.Folder() + "ntp40.pcx";
  try {
    ReadPcxPalette(path);
    ADD_FAILURE() << "read";
  } catch (const PcxError& error) {
    EXPECT_EQ(
        std::string(error.what()).rfind(path + ": Cannot open file | Nelze otevřít soubor", 0), 0u)
        << error.what();
  }
  const Bytes bytes = PaletteFile();
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(ReadPcxPalette(path), DecodePcxPalette(PaletteFile(), path));
}

// The game's civ palettes (../shared/real-civ3 beside the source tree): all
// read, and alike past the civ colours.
TEST(ReadPcxPalette, TheGamesCivPalettes) {
  const std::string folder = std::string(ORLANVEX_REAL_CIV3) + "/Palettes/";
  if (!std::filesystem::is_directory(ToFsPath(folder))) GTEST_SKIP() << folder << " is absent";
  const Palette first = ReadPcxPalette(folder + "ntp00.pcx");
  for (int n = 1; n < 32; ++n) {
    const std::string name = (n < 10 ? "ntp0" : "ntp") + std::to_string(n) + ".pcx";
    const Palette palette = ReadPcxPalette(folder + name);
    EXPECT_NE(palette, first) << name;
    for (int i = 70; i < 256; ++i) EXPECT_EQ(palette[i], first[i]) << name << " " << i;
  }
}

}  // namespace
}  // namespace orlanvex
