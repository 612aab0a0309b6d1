#include "sheet/sheet_input.h"

namespace orlanvex {

std::size_t SheetInput::SpriteCount() const {
  std::size_t count = 0;
  for (const SheetSlot& slot : converted) count += slot.index_lines.size() / kIndexLinesPerSprite;
  return count;
}

}  // namespace orlanvex
