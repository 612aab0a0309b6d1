// Console text on Windows is UTF-8 from programs that write it so (ffmpeg
// does, whatever the console's code page), and the OEM code page from the
// rest. Text that is valid UTF-8 is taken as it is; any other text is OEM
// text. (Text of the OEM code page above 127 is almost never valid UTF-8.)
// Where the OEM and the ANSI code page are both single-byte, OemToCharA turns it byte for byte into
// ANSI text in a separate text area, which then becomes UTF-16 and UTF-8.
// Where either is multi-byte (a UTF-8 or East Asian system) that byte-for-byte
// step would cut characters, so the OEM text goes to UTF-16 directly, and a
// character cut off by the end of a read waits for the next one.
#include <windows.h>

#include <string>

#include "platform/console_text.h"

namespace orlanvex {

namespace {

bool IsSingleByte(UINT code_page) {
  CPINFO info{};
  return GetCPInfo(code_page, &info) && info.MaxCharSize == 1;
}

bool IsValidUtf8(std::string_view text) {
  return text.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                             static_cast<int>(text.size()), nullptr, 0) > 0;
}

// A double-byte code page's lead byte at the very end is a cut character.
std::size_t IncompleteDoubleByteTail(UINT code_page, std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    at += IsDBCSLeadByteEx(code_page, static_cast<BYTE>(text[at])) ? 2 : 1;
  }
  return at > text.size() ? 1 : 0;
}

}  // namespace

struct ConsoleText::Conversion {
  UINT oem = GetOEMCP();
  bool byte_for_byte = IsSingleByte(CP_OEMCP) && IsSingleByte(CP_ACP);
  std::vector<char> text_area;  // OemToCharA's ANSI text, then its terminating zero
  std::vector<wchar_t> wide;    // at most one UTF-16 unit per console byte
  std::string utf8;             // at most three UTF-8 bytes per UTF-16 unit
};

ConsoleText::ConsoleText(std::size_t max_read)
    : read_area_(max_read + 1),
      held_(kMaxHeldBytes + max_read + 1),
      conversion_(std::make_unique<Conversion>()) {
  conversion_->text_area.resize(max_read + 1);
  conversion_->wide.resize(kMaxHeldBytes + max_read);
  conversion_->utf8.resize(3 * conversion_->wide.size());
}

ConsoleText::~ConsoleText() = default;

// UTF-8 text cut inside a character waits for the rest of it; bytes held so
// that turn out to be no UTF-8 go on as OEM text with the next read or at the end.
std::size_t ConsoleText::IncompleteTail(std::string_view console_text) const {
  const std::size_t utf8_tail = IncompleteUtf8Tail(console_text);
  if (utf8_tail > 0 && IsValidUtf8(console_text.substr(0, console_text.size() - utf8_tail))) {
    return utf8_tail;
  }
  if (conversion_->byte_for_byte) return 0;
  if (conversion_->oem == CP_UTF8) return IncompleteUtf8Tail(console_text);
  return IncompleteDoubleByteTail(conversion_->oem, console_text);
}

// console_text is followed by a zero byte, which OemToCharA needs.
std::string_view ConsoleText::ToUtf8(std::string_view console_text) {
  if (IsValidUtf8(console_text)) return console_text;
  Conversion& c = *conversion_;
  const int size = static_cast<int>(console_text.size());
  int wide_size = 0;
  if (c.byte_for_byte) {
    OemToCharA(console_text.data(), c.text_area.data());
    wide_size = MultiByteToWideChar(CP_ACP, 0, c.text_area.data(), size, c.wide.data(),
                                    static_cast<int>(c.wide.size()));
  } else {
    wide_size = MultiByteToWideChar(CP_OEMCP, 0, console_text.data(), size, c.wide.data(),
                                    static_cast<int>(c.wide.size()));
  }
  const int utf8_size = WideCharToMultiByte(CP_UTF8, 0, c.wide.data(), wide_size, c.utf8.data(),
                                            static_cast<int>(c.utf8.size()), nullptr, nullptr);
  return {c.utf8.data(), static_cast<std::size_t>(utf8_size > 0 ? utf8_size : 0)};
}

}  // namespace orlanvex
