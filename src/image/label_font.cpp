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

// The marks Czech puts on its letters, drawn in the font's own pixel strokes
// over the base letter: the acute (á), the caron (č), the ring (ů), and the
// caron of ď and ť, which those tall letters wear as a stroke at their right.
enum class Mark { kAcute, kCaron, kRing, kSideCaron };

struct CzechLetter {
  char32_t letter;
  char base;
  Mark mark;
};

// The Czech letters with their base letters: the captions use them.
constexpr std::array<CzechLetter, 30> kCzechLetters = {{
    {U'á', 'a', Mark::kAcute},     {U'č', 'c', Mark::kCaron},     {U'ď', 'd', Mark::kSideCaron},
    {U'é', 'e', Mark::kAcute},     {U'ě', 'e', Mark::kCaron},     {U'í', 'i', Mark::kAcute},
    {U'ň', 'n', Mark::kCaron},     {U'ó', 'o', Mark::kAcute},     {U'ř', 'r', Mark::kCaron},
    {U'š', 's', Mark::kCaron},     {U'ť', 't', Mark::kSideCaron}, {U'ú', 'u', Mark::kAcute},
    {U'ů', 'u', Mark::kRing},      {U'ý', 'y', Mark::kAcute},     {U'ž', 'z', Mark::kCaron},
    {U'Á', 'A', Mark::kAcute},     {U'Č', 'C', Mark::kCaron},     {U'Ď', 'D', Mark::kCaron},
    {U'É', 'E', Mark::kAcute},     {U'Ě', 'E', Mark::kCaron},     {U'Í', 'I', Mark::kAcute},
    {U'Ň', 'N', Mark::kCaron},     {U'Ó', 'O', Mark::kAcute},     {U'Ř', 'R', Mark::kCaron},
    {U'Š', 'S', Mark::kCaron},     {U'Ť', 'T', Mark::kCaron},     {U'Ú', 'U', Mark::kAcute},
    {U'Ů', 'U', Mark::kRing},      {U'Ý', 'Y', Mark::kAcute},     {U'Ž', 'Z', Mark::kCaron},
}};

// The font's small letters stand this far below the line's top, its
// capitals and tall letters at the top: a mark takes two rows above the
// letter, clear of it by one.
constexpr int kSmallLetterTop = 2;
constexpr int kMarkRows = 2;
constexpr int kMarkGap = 1;

// A one-pixel stroke of a mark, relative to the letter's left and to the
// top of the two rows above it.
struct MarkPixel {
  int x, y;
};

std::vector<MarkPixel> PixelsOf(Mark mark) {
  switch (mark) {
    case Mark::kAcute:
      return {{2, 0}, {1, 1}};
    case Mark::kCaron:
      return {{1, 0}, {3, 0}, {2, 1}};
    case Mark::kRing:
      return {{1, 0}, {2, 0}, {1, 1}, {2, 1}};
    case Mark::kSideCaron:
      break;
  }
  return {};
}

// The strokes of the mark on a letter whose left is at x on a line whose
// top is at top.
void AddMark(std::vector<PixelRect>& strokes, const CzechLetter& czech, int x, int top) {
  if (czech.mark == Mark::kSideCaron) {  // ď, ť: a short stroke right of the stem
    const int right = czech.base == 'd' ? 5 : 4;
    strokes.push_back({x + right, top, x + right + 1, top + kMarkRows});
    return;
  }
  const bool small = czech.base >= 'a' && czech.base <= 'z';
  const int mark_top = top + (small ? kSmallLetterTop : 0) - kMarkGap - kMarkRows;
  for (const MarkPixel& pixel : PixelsOf(czech.mark)) {
    strokes.push_back(
        {x + pixel.x, mark_top + pixel.y, x + pixel.x + 1, mark_top + pixel.y + 1});
  }
}

const CzechLetter* CzechLetterOf(char32_t code) {
  for (const CzechLetter& czech : kCzechLetters) {
    if (czech.letter == code) return &czech;
  }
  return nullptr;
}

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
  const CzechLetter* czech = CzechLetterOf(code);
  return czech != nullptr ? czech->base : kUnknown;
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
// are the rectangle's top left and bottom right, on whole pixels. A Czech
// letter is its base letter with its mark over it, at the letter's left,
// which is the width of the text before it.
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
  std::string before;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [code, length] = NextCodePoint(utf8, at);
    if (const CzechLetter* czech = CzechLetterOf(code)) {
      AddMark(strokes, *czech, left + stb_easy_font_width(before.data()), top);
    }
    before += AsciiFor(code);
    at += length;
  }
  return strokes;
}

}  // namespace orlanvex
