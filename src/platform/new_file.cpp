#include "platform/new_file.h"

#include <cstdint>
#include <random>

#include "platform/error.h"
#include "platform/error_text.h"

namespace orlanvex {

void WriteNewFile(const std::string& path, std::string_view bytes) {
  const NewFileOutcome outcome = CreateNewFile(path, bytes);
  if (!outcome.created) throw Error("Cannot create file " + path + ": " + ErrorText(outcome.error));
  if (outcome.error) throw Error("Cannot write file " + path + ": " + ErrorText(outcome.error));
}

// A fresh random number per name rather than a counter: two processes, or
// two threads, can never agree on one by starting from the same state.
std::string UniqueName(const std::string& stem) {
  constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::uint64_t value = (static_cast<std::uint64_t>(source()) << 32) ^ source();
  std::string name = stem + '.';
  for (int digit = 0; digit < 16; ++digit, value >>= 4) name += kHex[value & 0xF];
  return name;
}

}  // namespace orlanvex
