/*
 * Turns text of several encodings into UTF-8. Utf16TextAsUtf8 answers only for bytes that open
 * with a byte order mark, IsUtf8 checks without converting, and the two Windows-1252 functions
 * differ only in what they do with a byte the page leaves undefined: one gives up, the other shows
 * a replacement character. The converters all write through AppendUtf8, which does not check its
 * input, so each keeps surrogates away from it.
 */
#include "run/ini_text.h"

#include <array>
#include <cstdint>

namespace orlanvex {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Zero is also what a real NUL byte decodes to, so callers must look at the byte as well before
// taking it as undefined.
constexpr char32_t kUndefined = 0;

// 0x80-0x9F of Windows-1252; the rest of the page is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC,     kUndefined, 0x201A, 0x0192, 0x201E, 0x2026,     0x2020, 0x2021,
    0x02C6,     0x2030,     0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,
    kUndefined, 0x2018,     0x2019, 0x201C, 0x201D, 0x2022,     0x2013, 0x2014,
    0x02DC,     0x2122,     0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178};

// The lead byte tells the length and each later byte carries six bits: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t Windows1252Character(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// The length of the well-formed character at text[at], or 0.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t c = 0, least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  // A character cut off by the end of the text is malformed; this also keeps the loop below within
  // the text.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  // The value must need the length it was written in: C0 80 decodes to 0, below the 0x80 a
  // two-byte form starts at, and is refused.
  if (c < least || c > 0x10FFFF || IsSurrogate(c)) return 0;
  return length;
}

}  // namespace

std::optional<std::string> Utf16TextAsUtf8(std::string_view bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const bool little = at(0) == 0xFF && at(1) == 0xFE;
  const bool big = at(0) == 0xFE && at(1) == 0xFF;
  if (!little && !big) return std::nullopt;
  const auto unit = [&](std::size_t i) -> char32_t {
    return little ? at(i) | (at(i + 1) << 8) : (at(i) << 8) | at(i + 1);
  };
  std::string out;
  // Starts after the mark, so a mark alone gives an empty string, not nullopt. An odd last byte is
  // left out.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half of a pair gives ten bits: D83D DE00 is 0x10000 + 0xF400 + 0x200 = 0x1F600. The
        // extra step skips the low half just used.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    // A surrogate still here had no partner, and UTF-8 has no form for it.
    AppendUtf8(out, IsSurrogate(c) ? kReplacement : c);
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8CharacterLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::optional<std::string> Windows1252AsUtf8(std::string_view text) {
  std::string out;
  for (const char byte : text) {
    const char32_t c = Windows1252Character(static_cast<unsigned char>(byte));
    // Bytes 81, 8D, 8F, 90 and 9D end up here; a NUL byte is kept as a character.
    if (c == kUndefined && byte != '\0') return std::nullopt;
    AppendUtf8(out, c);
  }
  return out;
}

std::string Windows1252ForDisplay(std::string_view text) {
  std::string out;
  for (const char byte : text) {
    const char32_t c = Windows1252Character(static_cast<unsigned char>(byte));
    AppendUtf8(out, c == kUndefined && byte != '\0' ? kReplacement : c);
  }
  return out;
}

}  // namespace orlanvex
