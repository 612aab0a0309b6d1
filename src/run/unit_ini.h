// A Civilization III unit INI's [Animations] section: which file each game
// action plays. The other sections repeat the same keys with timings and
// sounds, so only keys inside [Animations] count.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace orlanvex {

struct UnitIni {
  bool has_animations = false;  // an [Animations] section was there, even an empty one
  bool utf16 = false;           // read as UTF-16, by its byte order mark
  // Its keys upper-cased, each with its value trimmed; an empty value: the
  // unit lacks that action. A key given twice keeps its last value.
  // Values are UTF-8: one that is not valid UTF-8 is read as Windows-1252.
  std::map<std::string, std::string> animations;
  // Keys whose value is no text in either (a byte Windows-1252 leaves
  // undefined); their value shows those bytes as U+FFFD.
  std::set<std::string> not_text;

  // The value of key (letter case aside), nothing when the INI lacks it.
  std::optional<std::string> Value(std::string_view key) const;
};

// Reads the text as the game's INIs come: Windows-1252 or UTF-8 text (a byte
// order mark or none), or UTF-16 with its byte order mark, CRLF or LF,
// text before the first section (even on its line), ';' comment lines, spaces
// around keys, '=' and values; section names and keys in any letter case.
UnitIni ParseUnitIni(std::string_view text);

// The INI at path, or why it cannot be read, the reason naming the file.
struct UnitIniFile {
  UnitIni ini;
  std::string error;  // empty when the file was read
};
UnitIniFile ReadUnitIni(const std::string& path);

}  // namespace orlanvex
