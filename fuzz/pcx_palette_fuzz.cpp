// The PCX palette reader's fuzz target: any bytes give a palette or a
// PcxError naming the source, nothing else; the same bytes twice give the
// same. Anything else (another exception, a crash, a sanitizer report) is a
// finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "image/pcx_palette.h"

namespace {

std::optional<orlanvex::Palette> Decoded(std::span<const std::uint8_t> bytes) {
  try {
    return orlanvex::DecodePcxPalette(bytes, "fuzz.pcx");
  } catch (const orlanvex::PcxError& error) {
    if (std::string_view(error.what()).substr(0, 10) != "fuzz.pcx: ") std::abort();
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (Decoded(bytes) != Decoded(bytes)) std::abort();
  return 0;
}
