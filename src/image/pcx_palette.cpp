/*
 * Takes the 256 colours off the end of a PCX file without decoding its picture. ReadPcxPalette
 * loads the file and passes its bytes to DecodePcxPalette, which checks the length, then the
 * header fields, then the palette mark, and only then copies colours. Each failure is a PcxError
 * whose reason gives the English text, a bar and the Czech text, except that a read failure passes
 * on the file system's own.
 */
#include "image/pcx_palette.h"

#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::uint8_t kManufacturer = 0x0A;  // byte 0 of every PCX file
constexpr std::uint8_t kPaletteVersion = 5;   // the first with a 256-colour palette
constexpr std::size_t kVersionOffset = 1;
constexpr std::size_t kBitsOffset = 3;
constexpr std::size_t kPlanesOffset = 65;
constexpr std::uint8_t kPaletteMark = 0x0C;
constexpr std::size_t kPaletteBytes = 1 + 256 * 3;  // the mark, then RGB

}  // namespace

PcxError::PcxError(const std::string& source, const std::string& reason)
    : Error(source + ": " + reason), reason_(reason) {}

Palette DecodePcxPalette(std::span<const std::uint8_t> bytes, const std::string& source) {
  // At least 128 + 769 = 897 bytes: this keeps the fixed header offsets and the tail taken below
  // in range, and the tail clear of the header.
  if (bytes.size() < kHeaderSize + kPaletteBytes) {
    const std::string size = std::to_string(bytes.size());
    throw PcxError(source, "too short for a PCX file with a 256-colour palette (" + size +
                               " bytes) | na soubor PCX s paletou 256 barev příliš krátký (" +
                               size + " B)");
  }
  if (bytes[0] != kManufacturer) throw PcxError(source, "not a PCX file | není to soubor PCX");
  const unsigned bits = bytes[kBitsOffset], planes = bytes[kPlanesOffset];
  if (bits != 8 || planes != 1) {
    const std::string bit_count = std::to_string(bits), plane_count = std::to_string(planes);
    throw PcxError(source, "a PCX picture of " + bit_count + " bits in " + plane_count +
                               " planes, not of 256 colours | obrázek PCX: bitů " + bit_count +
                               ", rovin " + plane_count + ", ne 256 barev");
  }
  if (bytes[kVersionOffset] != kPaletteVersion) {
    const std::string version = std::to_string(bytes[kVersionOffset]);
    throw PcxError(source, "PCX version " + version +
                               ", which holds no 256-colour palette | PCX verze " + version +
                               ", která paletu 256 barev nemá");
  }
  // Counted from the end, since the length of the picture data before it varies.
  const std::span<const std::uint8_t> tail = bytes.last(kPaletteBytes);
  if (tail[0] != kPaletteMark) {
    throw PcxError(source,
                   "no 256-colour palette at the end of the PCX file | na konci souboru PCX "
                   "není paleta 256 barev");
  }
  Palette palette;
  // Entry i starts at 1 + 3 * i, past the mark; entry 255 takes tail[766] to tail[768], the last
  // byte.
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = {tail[1 + 3 * i], tail[2 + 3 * i], tail[3 + 3 * i]};
  }
  return palette;
}

Palette ReadPcxPalette(const std::string& path) {
  const WholeFile file = ReadWholeFile(path, kMaxPcxFileBytes);
  // Checked before the bytes are used, so an unreadable file is reported with its own reason and
  // not as too short.
  if (!file.error.empty()) throw PcxError(path, file.error);
  return DecodePcxPalette(file.bytes, path);
}

}  // namespace orlanvex
