// IndexedSprites: pictures kept as they come, a byte a pixel through the one
// palette of their colours in the order first met, as a sprite sheet of few
// colours stores them. Once they hold more than a palette's colours, or a
// pixel that is not opaque, none are kept.
#pragma once

#include <vector>

#include "image/colour_table.h"
#include "image/surface32.h"
#include "image/surface8.h"

namespace orlanvex {

class IndexedSprites {
 public:
  // Keeps picture after those added before, while the colours fit.
  void Add(const Surface32& picture);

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
