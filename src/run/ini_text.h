// The text encodings a unit INI comes in, made UTF-8: the game's own INIs are
// Windows-1252 ("ANSI"), Notepad saves "Unicode" as UTF-16 with a byte order
// mark, newer editors UTF-8. Names in the program are UTF-8 throughout.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orlanvex {

// The whole text as UTF-8 when it starts with a UTF-16 byte order mark (either
// byte order; a lone surrogate becomes U+FFFD); nothing for any other text.
std::optional<std::string> Utf16TextAsUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 character at text[at] (no overlong
// forms, no surrogates), or 0 when the byte there starts none.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);

// Whether text is well-formed UTF-8 throughout.
bool IsUtf8(std::string_view text);

// A Windows-1252 text as UTF-8; nothing when it holds one of the five bytes
// that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::optional<std::string> Windows1252AsUtf8(std::string_view text);

// The same for showing it: an undefined byte becomes U+FFFD.
std::string Windows1252ForDisplay(std::string_view text);

}  // namespace orlanvex
