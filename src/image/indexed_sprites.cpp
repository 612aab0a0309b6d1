#include "image/indexed_sprites.h"

namespace orlanvex {

void IndexedSprites::Add(const Surface32& picture) {
  if (!colours_.Usable()) return;
  Surface8& indexed = pictures_.emplace_back(picture.Width(), picture.Height());
  if (!colours_.AddAndIndex(picture.Pixels(), indexed.Pixels().data())) pictures_ = {};
}

}  // namespace orlanvex
