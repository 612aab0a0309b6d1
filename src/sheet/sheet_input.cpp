#include "sheet/sheet_input.h"

#include <algorithm>
#include <array>

#include "platform/file_system.h"

namespace orlanvex {

namespace {

// sprite's indices into from's palette, made indices into to's, which holds
// every colour of from's. Where from's colours are to's first ones in the
// same order (the first slot's, and mostly the other slots' of a unit, which
// share a palette) the indices stay as they are.
Surface8 Reindexed(const Surface8& sprite, const ColourTable& from, const ColourTable& to) {
  const std::vector<Argb>& own = from.Palette();
  if (std::equal(own.begin(), own.end(), to.Palette().begin())) return sprite;
  std::array<std::uint8_t, kPaletteColours> map{};
  to.Index(own, map.data());
  Surface8 out(sprite.Width(), sprite.Height());
  std::transform(sprite.Pixels().begin(), sprite.Pixels().end(), out.Pixels().begin(),
                 [&map](std::uint8_t index) { return map[index]; });
  return out;
}

}  // namespace

SheetSprites SheetSpritesOf(const UnitReport& unit) {
  SheetSprites kept;
  for (const SlotReport& slot : unit.converted) {
    if (slot.result.status != ConvertStatus::kConverted) continue;
    if (!slot.sprites) return {};
    const IndexedSprites& sprites = *slot.sprites;
    if (!sprites.Usable() || sprites.Pictures().size() != slot.result.sprite_files.size()) {
      return {};
    }
    kept.colours.Add(sprites.Colours());
    if (!kept.colours.Usable()) return {};
    for (std::size_t i = 0; i < sprites.Pictures().size(); ++i) {
      kept.pictures.insert_or_assign(
          unit.unit.export_dir + kPathSeparator + slot.result.sprite_files[i],
          Reindexed(sprites.Pictures()[i], sprites.Colours(), kept.colours));
    }
  }
  return kept;
}

}  // namespace orlanvex
