// ConsoleText: what a console program writes, read by read, turned into the
// UTF-8 chunks the runner hands on. Owns the fixed areas one run reuses for
// every read: the read area, the console bytes held for the next read, and
// whatever the platform's conversion writes into.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace orlanvex {

// The longest character of any console code page met here (UTF-8) has 4
// bytes, so a read can cut off at most 3 of them.
inline constexpr std::size_t kMaxHeldBytes = 3;

// How many bytes at the end of UTF-8 text begin a character that is not
// complete yet; 0 when it ends on a whole character or on bytes that are no
// UTF-8 at all (they pass on unchanged).
std::size_t IncompleteUtf8Tail(std::string_view text);

class ConsoleText {
 public:
  using Sink = std::function<void(std::string_view utf8)>;

  explicit ConsoleText(std::size_t max_read);  // the only allocation of a run
  ~ConsoleText();
  ConsoleText(const ConsoleText&) = delete;
  ConsoleText& operator=(const ConsoleText&) = delete;

  // Where the next read goes: room for max_read bytes.
  char* ReadArea() { return read_area_.data(); }

  // Hands on the text of the `size` bytes just read: cut at a zero byte, with
  // a character that the read cut off held back for the next read.
  void Pass(std::size_t size, const Sink& sink);

  // What is still held when the program has ended goes on as it is.
  void PassHeld(const Sink& sink);

 private:
  struct Conversion;  // one platform's areas, defined beside its implementation

  // How many bytes at the end of console text begin a character that is not
  // complete yet; 0 for a whole character or bytes that make none.
  std::size_t IncompleteTail(std::string_view console_text) const;
  // The console text as UTF-8, valid until the next conversion.
  std::string_view ToUtf8(std::string_view console_text);

  std::vector<char> read_area_;  // one read, then a terminating zero
  std::vector<char> held_;       // held bytes of the last read, then this read's text, then zero
  std::size_t held_size_ = 0;    // bytes at held_'s head kept from the last read
  std::unique_ptr<Conversion> conversion_;
};

}  // namespace orlanvex
