// ColourTable: the colours of pictures that hold few of them, each with its
// place in the palette made of them, so that such a picture can be stored a
// byte a pixel. A colour's index is the order it was first met in: pictures
// added in the same order give the same palette.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "image/argb.h"

namespace orlanvex {

inline constexpr std::size_t kPaletteColours = 256;

class ColourTable {
 public:
  // Adds the colours of pixels. False, and the table unusable from then on,
  // once it has met more than kPaletteColours colours or a pixel that is not
  // opaque: an index of a byte can then not stand for every pixel.
  bool Add(std::span<const Argb> pixels);
  // The colours of other, after this table's own, in other's order.
  void Add(const ColourTable& other);
  // Adds the colours of pixels and writes each pixel's index to out[i], in
  // one pass; false as Add.
  bool AddAndIndex(std::span<const Argb> pixels, std::uint8_t* out);
  bool Usable() const { return usable_; }

  // The colours met, in the order first met: the palette the indices point into.
  const std::vector<Argb>& Palette() const { return palette_; }

  // out[i] becomes the palette index of pixels[i]; false when a pixel's colour
  // was never added.
  bool Index(std::span<const Argb> pixels, std::uint8_t* out) const;

 private:
  // An open-addressed table four times as large as a full palette keeps
  // probes short; 0 marks a free entry, and no opaque colour is 0.
  static constexpr std::size_t kEntries = 4 * kPaletteColours;
  static std::size_t Home(Argb colour);
  std::size_t Find(Argb colour) const;  // the entry holding colour, or kEntries
  // The entry holding colour, added if need be; kEntries when it cannot be.
  std::size_t Insert(Argb colour);

  std::array<Argb, kEntries> colours_{};        // the colours met, scattered by Home
  std::array<std::uint8_t, kEntries> index_{};  // each entry's palette index
  std::vector<Argb> palette_;                   // the colours met, in order
  bool usable_ = true;
};

}  // namespace orlanvex
