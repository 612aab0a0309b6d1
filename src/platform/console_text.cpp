/*
 * Joins each read to the bytes held from the one before, so a character split between reads
 * reaches the sink whole. Pass follows every read, PassHeld the last one. The held count links
 * them.
 */
#include "platform/console_text.h"

#include <cstring>

namespace orlanvex {

void ConsoleText::Pass(std::size_t size, const Sink& sink) {
  read_area_[size] = '\0';
  const std::size_t text_size = std::strlen(read_area_.data());
  const bool cut_at_zero = text_size < size;
  std::memcpy(held_.data() + held_size_, read_area_.data(), text_size);
  const std::size_t total = held_size_ + text_size;
  held_[total] = '\0';
  const std::size_t hold = cut_at_zero ? 0 : IncompleteTail({held_.data(), total});
  const std::size_t passed = total - hold;
  // A read cut at a zero byte reaches the sink even when no text is left.
  if (passed > 0 || cut_at_zero) sink(ToUtf8({held_.data(), passed}));
  // The ranges can overlap, as when 1 byte passed and 3 are held.
  std::memmove(held_.data(), held_.data() + passed, hold);
  held_size_ = hold;
}

void ConsoleText::PassHeld(const Sink& sink) {
  if (held_size_ == 0) return;
  const std::size_t size = held_size_;
  held_size_ = 0;
  held_[size] = '\0';
  sink(ToUtf8({held_.data(), size}));
}

std::size_t IncompleteUtf8Tail(std::string_view text) {
  for (std::size_t back = 1; back <= kMaxHeldBytes && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    std::size_t announced = 1;
    if (byte >= 0xF8) {
      announced = 1;  // leads nothing
    } else if (byte >= 0xF0) {
      announced = 4;
    } else if (byte >= 0xE0) {
      announced = 3;
    } else if (byte >= 0xC0) {
      announced = 2;
    }
    // Text ending in E2 82 has its lead byte 2 back, announcing 3, so 2 bytes wait; ending in E2
    // 82 AC, none do.
    return announced > back ? back : 0;
  }
  return 0;
}

}  // namespace orlanvex
