// The 256-colour palette of a PCX file: Civilization III keeps each civ's
// colours so, in Art/Units/Palettes/ntpNN.pcx (a 1 x 1 picture whose palette
// is what counts). Version 5 files of 8 bits in one plane end with 0x0C and
// the 256 RGB entries; nothing else of the picture is read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "image/palette.h"
#include "platform/error.h"

namespace orlanvex {

// What a PCX file holds past its picture; anything larger is no palette file.
inline constexpr std::size_t kMaxPcxFileBytes = std::size_t{64} << 20;

// Why a file gives no palette. what() is "<source>: <reason>".
class PcxError : public Error {
 public:
  PcxError(const std::string& source, const std::string& reason);
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// The palette of a PCX file's bytes; raises PcxError naming source.
Palette DecodePcxPalette(std::span<const std::uint8_t> bytes, const std::string& source);

// Reads and decodes path; raises PcxError naming the file and the reason,
// also when it cannot be read.
Palette ReadPcxPalette(const std::string& path);

}  // namespace orlanvex
