#include "image/indexed_sprites.h"

#include <cstdint>

namespace orlanvex {

void IndexedSprites::Add(const Surface32& picture) {
  if (!colours_.Usable()) return;
  Surface8& indexed = pictures_.emplace_back(picture.Width(), picture.Height());
  if (!colours_.AddAndIndex(picture.Pixels(), indexed.Pixels().data())) pictures_ = {};
}

// An index's colour enters the table at its first pixel, so the colours are
// met in the order the pixels give them, as Add(Surface32) meets them.
void IndexedSprites::Add(const Surface8& indices, const IndexColours& colours) {
  if (!colours_.Usable()) return;
  constexpr std::uint16_t kNotMet = kPaletteColours;
  std::array<std::uint16_t, kPaletteColours> ours;
  ours.fill(kNotMet);
  Surface8& indexed = pictures_.emplace_back(indices.Width(), indices.Height());
  std::uint8_t* out = indexed.Pixels().data();
  for (const std::uint8_t index : indices.Pixels()) {
    if (ours[index] == kNotMet) {
      std::uint8_t own = 0;
      if (!colours_.AddAndIndex({&colours[index], 1}, &own)) {
        pictures_ = {};
        return;
      }
      ours[index] = own;
    }
    *out++ = static_cast<std::uint8_t>(ours[index]);
  }
}

}  // namespace orlanvex
