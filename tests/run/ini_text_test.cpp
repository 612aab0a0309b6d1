// The encodings unit INIs come in, made UTF-8: Notepad's UTF-16, the game's
// Windows-1252, and what tells UTF-8 text from neither.
#include "run/ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orlanvex {
namespace {

using namespace std::string_literals;

TEST(Utf16TextAsUtf8, ByItsByteOrderMarkOnly) {
  const struct {
    std::string bytes;
    std::optional<std::string> utf8;
  } cases[] = {
      {"\xFF\xFE"
       "R\0=\0\xE9\0"s,
       "R=\xC3\xA9"},  // little-endian, é
      {"\xFE\xFF"
       "\0R\0=\x20\xAC"s,
       "R=\xE2\x82\xAC"},  // big-endian, €
      {"\xFF\xFE"
       "\x3D\xD8\x00\xDE"s,
       "\xF0\x9F\x98\x80"},  // a surrogate pair
      {"\xFF\xFE"
       "\x3D\xD8"
       "a\0"s,
       "\xEF\xBF\xBD"
       "a"},  // a lone surrogate
      {"\xFF\xFE"
       "a\0b"s,
       "a"},  // an odd last byte
      {"\xFF\xFE"s, ""},
      {"R\0=\0"s, std::nullopt},  // UTF-16 without its mark is not guessed at
      {"\xEF\xBB\xBF[Animations]"s, std::nullopt},
      {"\xFF"s, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16TextAsUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(IsUtf8, WellFormedOnly) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"Run.flc", true},
      {"M\xC3\xB3"
       "dy",
       true},
      {"\xF0\x9F\x98\x80", true},
      {"M\xF3"
       "dy",
       false},                      // Windows-1252 ó
      {"\xC3", false},              // cut short
      {"\xC0\xAF", false},          // overlong
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\x80", false},
  };
  for (const auto& [text, utf8] : cases) EXPECT_EQ(IsUtf8(text), utf8) << text;
}

TEST(Windows1252AsUtf8, EveryDefinedByteAndNoUndefinedOne) {
  EXPECT_EQ(Windows1252AsUtf8("M\xF3"
                              "dy \x80 \x84 \x8E \x9F"),
            "M\xC3\xB3"
            "dy \xE2\x82\xAC \xE2\x80\x9E \xC5\xBD \xC5\xB8");
  EXPECT_EQ(Windows1252AsUtf8("plain"), "plain");
  for (const char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
    const std::string text = std::string("a") + undefined + "b";
    EXPECT_EQ(Windows1252AsUtf8(text), std::nullopt) << text;
    EXPECT_EQ(Windows1252ForDisplay(text),
              "a\xEF\xBF\xBD"
              "b");
  }
  for (int byte = 0x01; byte < 0x100; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    EXPECT_TRUE(IsUtf8(Windows1252ForDisplay(text))) << byte;
  }
}

}  // namespace
}  // namespace orlanvex
