/*
 * Turns what the user typed for a civ into a CivColours, and that into a palette for a unit's
 * sprites. CivColoursNamed only sorts the text into a number or a path and touches no disk;
 * CivPaletteFor then finds and reads the PCX file. A number is looked up from the folder above the
 * unit's own, so the result depends on where the unit lies, while a typed path is used as it
 * stands.
 */
#include "run/civ_colours.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "image/pcx_palette.h"
#include "platform/file_system.h"
#include "run/ini_path.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

// The game's own names: Palettes\ntp00.pcx ... Palettes\ntp31.pcx.
std::string CivPalettePath(int number) {
  // Padded to two digits: 5 gives ntp05.pcx, 12 gives ntp12.pcx.
  const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
  return "Palettes\\ntp" + digits + ".pcx";
}

// The folder that holds the unit's folder; for files given one by one, the
// folder that holds the first file's folder.
std::string UnitsFolderOf(const Unit& unit) {
  std::string folder = unit.folder;
  if (folder.empty() && !unit.filled.empty()) {
    folder = FromFsPath(ToFsPath(unit.filled.front().file).parent_path());
  }
  std::error_code ec;
  fs::path path = fs::absolute(ToFsPath(folder.empty() ? "." : folder), ec).lexically_normal();
  // A trailing separator leaves an empty last name, and parent_path would then strip only that:
  // "Units/Warrior/" becomes "Units/Warrior" here, so the return gives "Units".
  if (!path.has_filename()) path = path.parent_path();
  return FromFsPath(path.parent_path());
}

}  // namespace

std::optional<CivColours> CivColoursNamed(std::string_view text, std::string& error) {
  if (text.empty()) {
    const std::string last = std::to_string(kCivCount - 1);
    error = "give a civ's number, 0 to " + last + ", or a PCX file | zadejte číslo civilizace, 0 " +
            "až " + last + ", nebo soubor PCX";
    return std::nullopt;
  }
  // Three digits at most, so stoi cannot overflow: "005" is civ 5, "032" is refused below, and
  // "0005" is taken as a file's path.
  const bool digits =
      !text.empty() && text.size() <= 3 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return CivColours{std::nullopt, std::string(text)};
  const int number = std::stoi(std::string(text));
  if (number >= kCivCount) {
    const std::string given(text);
    const std::string last = std::to_string(kCivCount - 1);
    error = given + " is no civ: the game's are 0 to " + last + " | " + given +
            " není civilizace: hra zná civilizace 0 až " + last;
    return std::nullopt;
  }
  return CivColours{number, {}};
}

CivPalette CivPaletteFor(const CivColours& colours, const Unit& unit) {
  if (!colours.Given()) return {};
  const std::string path = colours.number
                               ? LookUpIniPath(UnitsFolderOf(unit), CivPalettePath(*colours.number))
                               : colours.file;
  // Only a PcxError becomes text in the result; any other exception passes to the caller.
  try {
    return {ReadPcxPalette(path), {}};
  } catch (const PcxError& error) {
    return {std::nullopt, error.what()};
  }
}

}  // namespace orlanvex
