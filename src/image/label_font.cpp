#include "image/label_font.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <stb_easy_font.h>

namespace orlanvex {

namespace {

constexpr char kUnknown = '?';
constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';
// stb_easy_font's vertex: x, y, z as floats, then four colour bytes.
constexpr int kVertexBytes = 16;
constexpr int kQuadBytes = 4 * kVertexBytes;
constexpr int kMostQuadsPerCharacter = 24;

// The Czech letters with their base letters: the captions use them.
constexpr std::array<std::pair<char32_t, char>, 30> kCzechLetters = {{
    {U'á', 'a'}, {U'č', 'c'}, {U'ď', 'd'}, {U'é', 'e'}, {U'ě', 'e'}, {U'í', 'i'},
    {U'ň', 'n'}, {U'ó', 'o'}, {U'ř', 'r'}, {U'š', 's'}, {U'ť', 't'}, {U'ú', 'u'},
    {U'ů', 'u'}, {U'ý', 'y'}, {U'ž', 'z'}, {U'Á', 'A'}, {U'Č', 'C'}, {U'Ď', 'D'},
    {U'É', 'E'}, {U'Ě', 'E'}, {U'Í', 'I'}, {U'Ň', 'N'}, {U'Ó', 'O'}, {U'Ř', 'R'},
    {U'Š', 'S'}, {U'Ť', 'T'}, {U'Ú', 'U'}, {U'Ů', 'U'}, {U'Ý', 'Y'}, {U'Ž', 'Z'},
}};

// The code point starting at text[at], and how many bytes it takes; a byte
// that starts no well-formed sequence counts as one unknown character.
std::pair<char32_t, std::size_t> NextCodePoint(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
  if (length == 0 || at + length > text.size()) return {0xFFFD, 1};
  if (length == 1) return {lead, 1};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
    code = (code << 6) | (next & 0x3F);
  }
  return {code, length};
}

char AsciiFor(char32_t code) {
  if (code >= static_cast<char32_t>(kFirstPrintable) &&
      code <= static_cast<char32_t>(kLastPrintable)) {
    return static_cast<char>(code);
  }
  for (const auto& [letter, base] : kCzechLetters) {
    if (letter == code) return base;
  }
  return kUnknown;
}

}  // namespace

std::string LabelAscii(std::string_view utf8) {
  std::string ascii;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [code, length] = NextCodePoint(utf8, at);
    ascii += AsciiFor(code);
    at += length;
  }
  return ascii;
}

int LabelWidth(std::string_view utf8) {
  std::string ascii = LabelAscii(utf8);
  return stb_easy_font_width(ascii.data());
}

// The font gives each stroke as a quad of four vertices; its corners 0 and 2
// are the rectangle's top left and bottom right, on whole pixels.
std::vector<PixelRect> LabelStrokes(int left, int top, std::string_view utf8) {
  std::string ascii = LabelAscii(utf8);
  std::vector<char> quads(ascii.size() * kMostQuadsPerCharacter * kQuadBytes);
  const int count =
      stb_easy_font_print(static_cast<float>(left), static_cast<float>(top), ascii.data(), nullptr,
                          quads.data(), static_cast<int>(quads.size()));
  std::vector<PixelRect> strokes;
  for (int q = 0; q < count; ++q) {
    std::array<float, 2> top_left{}, bottom_right{};
    std::memcpy(top_left.data(), quads.data() + q * kQuadBytes, sizeof top_left);
    std::memcpy(bottom_right.data(), quads.data() + q * kQuadBytes + 2 * kVertexBytes,
                sizeof bottom_right);
    strokes.push_back({static_cast<int>(std::lround(top_left[0])),
                       static_cast<int>(std::lround(top_left[1])),
                       static_cast<int>(std::lround(bottom_right[0])),
                       static_cast<int>(std::lround(bottom_right[1]))});
  }
  return strokes;
}

}  // namespace orlanvex
