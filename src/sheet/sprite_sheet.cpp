#include "sheet/sprite_sheet.h"

#include <algorithm>
#include <string>
#include <utility>

#include "image/bmp_reader.h"
#include "image/label_font.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr SheetPens<Argb> kArgbPens = {kSheetBackground, kSheetCellColour, kSheetTextColour,
                                       kSheetCentreColour, kSheetBlankColour};

// The drawing below serves ARGB pictures (the windows, a sheet of many
// colours) and pictures of palette indices (a sheet bound for an indexed
// PNG file) alike.
template <class Picture, class Pixel>
void FillRect(Picture& picture, const PixelRect& rect, Pixel colour) {
  const int left = std::max(rect.left, 0), right = std::min(rect.right, picture.Width());
  const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, picture.Height());
  auto pixels = picture.Pixels();
  for (int y = top; y < bottom; ++y) {
    const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width());
    std::fill(pixels.begin() + static_cast<std::ptrdiff_t>(row + left),
              pixels.begin() + static_cast<std::ptrdiff_t>(row + right), colour);
  }
}

template <class Picture, class Pixel>
void OutlineRect(Picture& picture, const PixelRect& rect, Pixel colour) {
  FillRect(picture, {rect.left, rect.top, rect.right, rect.top + 1}, colour);
  FillRect(picture, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
  FillRect(picture, {rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
  FillRect(picture, {rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

// sprite's pixels at (left, top), as they are; what falls outside is left out.
template <class Picture>
void Blit(Picture& picture, const Picture& sprite, int left, int top) {
  const int x0 = std::max(0, -left), x1 = std::min(sprite.Width(), picture.Width() - left);
  if (x0 >= x1) return;
  for (int y = std::max(0, -top); y < std::min(sprite.Height(), picture.Height() - top); ++y) {
    const auto from = sprite.Pixels().begin() + static_cast<std::ptrdiff_t>(y) * sprite.Width();
    std::copy(from + x0, from + x1,
              picture.Pixels().begin() + static_cast<std::ptrdiff_t>(top + y) * picture.Width() +
                  left + x0);
  }
}

PixelRect Shifted(const PixelRect& rect, int dx, int dy = 0) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Frame k's cell: the row's cells are cell_width wide and kSheetCellGap apart.
PixelRect CellOf(const SheetRow& row, std::size_t k) {
  const int left = row.cells.left + static_cast<int>(k) * (row.cell_width + kSheetCellGap);
  return {left, row.cells.top, left + row.cell_width, row.cells.bottom};
}

// frame moved by (dx, dy): Play draws it in another cell, a band of the
// sheet higher up.
template <class Picture, class Pixel>
void DrawFrame(Picture& picture, const SheetFrame& frame, const Picture& sprite, int dx, int dy,
               const SheetPens<Pixel>& pens) {
  Blit(picture, sprite, frame.rect.left + dx, frame.rect.top + dy);
  FillRect(picture, Shifted(frame.centre_mark, dx, dy), pens.centre);
  if (frame.blank) OutlineRect(picture, Shifted(frame.blank_mark, dx, dy), pens.blank);
}

// The lines from the topmost to the bottommost one that row draws on: its
// strip, and any sprite whose centre point puts it beyond.
std::pair<int, int> RowReach(const SheetRow& row) {
  int top = row.strip.top, bottom = row.strip.bottom;
  for (const SheetFrame& frame : row.frames) {
    for (const PixelRect& rect : {frame.rect, frame.centre_mark, frame.blank_mark}) {
      if (rect.Width() <= 0 || rect.Height() <= 0) continue;
      top = std::min(top, rect.top);
      bottom = std::max(bottom, rect.bottom);
    }
  }
  return {top, bottom};
}

// The font's strokes, descenders included, stay within a line height below a
// label's top; a line more on either side costs nothing.
bool LabelReaches(const SheetLabel& label, int top, int bottom) {
  return label.top - kLabelLineHeight < bottom && label.top + 2 * kLabelLineHeight > top;
}

bool IsBlank(const Surface32& sprite) {
  return sprite.Width() == 1 && sprite.Height() == 1 && sprite.Pixel(0, 0) == kOpaqueBlack;
}

// sprite's indices as palette's colours.
Surface32 Coloured(const Surface8& sprite, const std::vector<Argb>& palette) {
  Surface32 out(sprite.Width(), sprite.Height());
  std::transform(sprite.Pixels().begin(), sprite.Pixels().end(), out.Pixels().begin(),
                 [&palette](std::uint8_t index) { return palette[index]; });
  return out;
}

// The entries of every slot's index lines, and the sprite files they name
// in the export folder, in their order.
struct SheetEntries {
  std::vector<std::vector<SheetSpriteSource>> by_slot;
  std::vector<std::string> paths;
};

SheetEntries EntriesOf(const UnitReport& unit) {
  const std::string folder = unit.unit.export_dir + kPathSeparator;
  SheetEntries entries;
  for (const SlotReport& slot : unit.converted) {
    entries.by_slot.push_back(ParseSheetIndex(slot.result.index_lines, slot.filled.file));
    for (const SheetSpriteSource& entry : entries.by_slot.back()) {
      entries.paths.push_back(folder + SpriteFileName(entry.sprite_number, entry.frame));
    }
  }
  return entries;
}

// The layout of entries, whose pictures come in their order; the pictures go
// to rows, row after row as the layout's rows hold them.
template <class Picture, class IsBlankFn>
SheetLayout LayOutPictures(const UnitReport& unit, SheetEntries& entries,
                           std::vector<Picture>& pictures, std::vector<std::vector<Picture>>& rows,
                           IsBlankFn is_blank) {
  std::size_t next = 0;
  for (auto& slot_entries : entries.by_slot) {
    for (SheetSpriteSource& entry : slot_entries) {
      const Picture& picture = pictures.at(next++);
      entry.width = picture.Width();
      entry.height = picture.Height();
      entry.blank = is_blank(picture);
    }
  }
  SheetLayout layout = LayOutSheet(unit.converted, entries.by_slot);
  next = 0;
  for (const SheetRow& row : layout.rows) {
    auto& row_pictures = rows.emplace_back();
    for (std::size_t k = 0; k < row.frames.size(); ++k) {
      row_pictures.push_back(std::move(pictures.at(next++)));
    }
  }
  return layout;
}

// The band of the sheet from line top down, as tall as band and as wide as
// the sheet.
template <class Picture, class Pixel>
void DrawRows(const SheetLayout& layout, const std::vector<std::vector<Picture>>& sprites,
              const SheetPens<Pixel>& pens, int top, Picture& band) {
  band.Clear(pens.background);
  const int bottom = top + band.Height();
  for (const SheetLabel& label : layout.labels) {
    if (!LabelReaches(label, top, bottom)) continue;
    for (const PixelRect& stroke : LabelStrokes(label.left, label.top - top, label.text)) {
      FillRect(band, stroke, pens.text);
    }
  }
  for (std::size_t r = 0; r < layout.rows.size(); ++r) {
    const SheetRow& row = layout.rows[r];
    if (const auto [row_top, row_bottom] = RowReach(row); row_top >= bottom || row_bottom <= top) {
      continue;
    }
    for (std::size_t k = 0; k < row.frames.size(); ++k) {
      FillRect(band, Shifted(CellOf(row, k), 0, -top), pens.cell);
      DrawFrame(band, row.frames[k], sprites[r][k], 0, -top, pens);
    }
  }
}

}  // namespace

SpriteSheet LoadSpriteSheet(const UnitReport& unit, SheetSprites given) {
  SheetEntries entries = EntriesOf(unit);
  std::vector<Surface32> pictures;
  pictures.reserve(entries.paths.size());
  for (const std::string& path : entries.paths) {
    const auto kept = given.pictures.find(path);
    pictures.push_back(kept == given.pictures.end()
                           ? ReadSpriteFile(path)
                           : Coloured(kept->second, given.colours.Palette()));
  }
  SpriteSheet sheet;
  sheet.layout = LayOutPictures(unit, entries, pictures, sheet.sprites, IsBlank);
  return sheet;
}

std::optional<IndexedSpriteSheet> LoadIndexedSpriteSheet(const UnitReport& unit,
                                                         SheetSprites given) {
  ColourTable& colours = given.colours;
  if (!colours.Usable()) return std::nullopt;
  SheetEntries entries = EntriesOf(unit);
  std::vector<Surface8> pictures;
  pictures.reserve(entries.paths.size());
  for (const std::string& path : entries.paths) {
    if (auto read = given.pictures.extract(path)) {
      pictures.push_back(std::move(read.mapped()));
      continue;
    }
    const Surface32 sprite = ReadSpriteFile(path);
    Surface8& indexed = pictures.emplace_back(sprite.Width(), sprite.Height());
    if (!colours.AddAndIndex(sprite.Pixels(), indexed.Pixels().data())) return std::nullopt;
  }
  if (!colours.Add(kSheetOwnColours)) return std::nullopt;
  IndexedSpriteSheet sheet;
  sheet.palette = colours.Palette();
  const auto pen = [&colours](Argb colour) {
    std::uint8_t index = 0;
    colours.Index({&colour, 1}, &index);
    return index;
  };
  sheet.pens = {pen(kSheetBackground), pen(kSheetCellColour), pen(kSheetTextColour),
                pen(kSheetCentreColour), pen(kSheetBlankColour)};
  const auto blank = [&sheet](const Surface8& sprite) {
    return sprite.Width() == 1 && sprite.Height() == 1 &&
           sheet.palette[sprite.Pixels()[0]] == kOpaqueBlack;
  };
  sheet.layout = LayOutPictures(unit, entries, pictures, sheet.sprites, blank);
  return sheet;
}

void RenderSpriteSheetRows(const SpriteSheet& sheet, int top, Surface32& band) {
  DrawRows(sheet.layout, sheet.sprites, kArgbPens, top, band);
}

void RenderSpriteSheetRows(const IndexedSpriteSheet& sheet, int top, Surface8& band) {
  DrawRows(sheet.layout, sheet.sprites, sheet.pens, top, band);
}

Surface32 RenderSpriteSheet(const SpriteSheet& sheet) {
  Surface32 picture(sheet.layout.width, sheet.layout.height);
  RenderSpriteSheetRows(sheet, 0, picture);
  return picture;
}

void DrawPlayFrame(Surface32& picture, const SpriteSheet& sheet, std::size_t row_index,
                   std::size_t frame) {
  const SheetRow& row = sheet.layout.rows.at(row_index);
  FillRect(picture, row.strip, kSheetBackground);
  FillRect(picture, CellOf(row, 0), kSheetCellColour);
  const int dx = CellOf(row, 0).left - CellOf(row, frame).left;
  DrawFrame(picture, row.frames.at(frame), sheet.sprites.at(row_index).at(frame), dx, 0, kArgbPens);
}

}  // namespace orlanvex
