#include "run/unit_ini.h"

#include <filesystem>
#include <system_error>

#include "platform/file_system.h"
#include "run/ascii_case.h"
#include "run/ini_text.h"

namespace orlanvex {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kAnimationsSection = "ANIMATIONS";
// The game's INIs are a few kilobytes; anything far larger is no unit INI.
constexpr std::size_t kMaxIniBytes = 1 << 20;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\f\v";
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlank);
  return text.substr(first, last - first + 1);
}

// The next line without its line break; text moves past it.
std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

// A section's name for "[ Name ]", nothing for any other line.
std::optional<std::string> SectionName(std::string_view line) {
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return AsciiUpperCased(Trimmed(line.substr(1, close - 1)));
}

}  // namespace

std::optional<std::string> UnitIni::Value(std::string_view key) const {
  const auto found = animations.find(AsciiUpperCased(key));
  if (found == animations.end()) return std::nullopt;
  return found->second;
}

// A value's text as UTF-8; false when it is no text in UTF-8 or Windows-1252.
bool StoreValue(std::string& stored, std::string_view value) {
  if (IsUtf8(value)) {
    stored = value;
    return true;
  }
  const std::optional<std::string> ansi = Windows1252AsUtf8(value);
  stored = ansi ? *ansi : Windows1252ForDisplay(value);
  return ansi.has_value();
}

UnitIni ParseUnitIni(std::string_view bytes) {
  const std::optional<std::string> utf16 = Utf16TextAsUtf8(bytes);
  std::string_view text = utf16 ? std::string_view(*utf16) : bytes;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Some shipped INIs begin with a time stamp on the first section's line.
  const std::size_t first_section = text.find('[');
  text.remove_prefix(first_section == std::string_view::npos ? text.size() : first_section);
  UnitIni ini;
  ini.utf16 = utf16.has_value();
  bool in_animations = false;
  while (!text.empty()) {
    const std::string_view line = Trimmed(NextLine(text));
    if (line.empty() || line.front() == ';') continue;
    if (const std::optional<std::string> section = SectionName(line)) {
      in_animations = *section == kAnimationsSection;
      ini.has_animations = ini.has_animations || in_animations;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!in_animations || equals == std::string_view::npos) continue;
    const std::string key = AsciiUpperCased(Trimmed(line.substr(0, equals)));
    if (key.empty()) continue;
    if (StoreValue(ini.animations[key], Trimmed(line.substr(equals + 1)))) {
      ini.not_text.erase(key);
    } else {
      ini.not_text.insert(key);
    }
  }
  return ini;
}

UnitIniFile ReadUnitIni(const std::string& path) {
  // A pipe or a device named like an INI could keep the read waiting.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(ToFsPath(path), ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return {{}, path + ": not a regular file | není obyčejný soubor"};
  }
  const WholeFile file = ReadWholeFile(path, kMaxIniBytes);
  if (!file.error.empty()) return {{}, path + ": " + file.error};
  const std::string text(file.bytes.begin(), file.bytes.end());
  return {ParseUnitIni(text), {}};
}

}  // namespace orlanvex
