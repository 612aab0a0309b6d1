// The unit INI reader's fuzz target. Any text must parse without raising,
// and what it gives must keep the reader's promises: only keys found in an
// [Animations] section, upper-cased, with no blank around them or their
// values and no line break inside; every value UTF-8, whatever the bytes'
// encoding; the same text read twice gives the same;
// each key found again by Value in any letter case. Anything else (an
// exception, a crash, a sanitizer report) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "run/ini_path.h"
#include "run/ini_text.h"
#include "run/unit_ini.h"

namespace {

using orlanvex::UnitIni;

void Require(bool holds) {
  if (!holds) std::abort();
}

bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

bool Trimmed(std::string_view text) {
  return text.empty() || (!Blank(text.front()) && !Blank(text.back()));
}

std::string LowerCased(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const UnitIni ini = orlanvex::ParseUnitIni(text);
  Require(ini.has_animations || ini.animations.empty());
  for (const auto& [key, value] : ini.animations) {
    Require(!key.empty() && Trimmed(key) && Trimmed(value));
    Require(key.find('\n') == std::string::npos && value.find('\n') == std::string::npos);
    Require(key.find('=') == std::string::npos);
    Require(key.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos);
    Require(ini.Value(LowerCased(key)) == value);
    Require(orlanvex::IsUtf8(value));
    // A value is a path to be judged, never opened here.
    volatile bool absolute = orlanvex::IsAbsoluteIniPath(value);
    (void)absolute;
  }
  const UnitIni again = orlanvex::ParseUnitIni(text);
  Require(again.has_animations == ini.has_animations && again.animations == ini.animations &&
          again.not_text == ini.not_text);
  for (const std::string& key : ini.not_text) Require(ini.animations.contains(key));
  return 0;
}
