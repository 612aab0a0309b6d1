// IndexedSprites: pictures kept as they come, a byte a pixel through the one
// palette of their colours in the order first met, as a sprite sheet of few
// colours stores them. Once they hold more than a palette's colours, or a
// pixel that is not opaque, none are kept.
#pragma once

#include <array>
#include <vector>

#include "image/colour_table.h"
#include "image/surface32.h"
#include "image/surface8.h"

namespace orlanvex {

// The colour each index of a picture of indices stands for.
using IndexColours = std::array<Argb, kPaletteColours>;

class IndexedSprites {
 public:
  // Keeps picture after those added before, while the colours fit.
  void Add(const Surface32& picture);
  // The same of the picture whose pixel i is colours[indices.Pixels()[i]]:
  // the same palette and pictures, at the cost of a look-up for each index
  // met rather than for each run of a colour.
  void Add(const Surface8& indices, const IndexColours& colours);

  // Every picture added is kept.
  bool Usable() const { return colours_.Usable(); }
  const ColourTable& Colours() const { return colours_; }
  // In the order added, as indices into Colours().Palette(); empty once not
  // usable.
  const std::vector<Surface8>& Pictures() const { return pictures_; }
  std::vector<Surface8> TakePictures() { return std::move(pictures_); }

 private:
  ColourTable colours_;
  std::vector<Surface8> pictures_;
};

}  // namespace orlanvex
