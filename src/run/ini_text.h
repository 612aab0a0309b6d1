// The text encodings a unit INI comes in, made UTF-8: the game's own INIs are
// Windows-1252 ("ANSI"), Notepad saves "Unicode" as UTF-16 with a byte order
// mark, newer editors UTF-8. Names in the program are UTF-8 throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlanvex {

// The whole text as UTF-8 when it starts with a UTF-16 byte order mark (either
// byte order; a lone surrogate becomes U+FFFD); nothing for any other text.
std::optional<std::string> Utf16TextAsUtf8(std::string_view bytes);

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text);

// A Windows-1252 text as UTF-8; nothing when it holds one of the five bytes
// that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::optional<std::string> Windows1252AsUtf8(std::string_view text);

// The same for showing it: an undefined byte becomes U+FFFD.
std::string Windows1252ForDisplay(std::string_view text);

}  // namespace orlanvex
