#include "run/sprite_sheet.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>

#include "convert/index_file.h"
#include "image/bmp_reader.h"
#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "image/label_font.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

void FillRect(Surface32& picture, const PixelRect& rect, Argb colour) {
  const int left = std::max(rect.left, 0), right = std::min(rect.right, picture.Width());
  const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, picture.Height());
  std::span<Argb> pixels = picture.Pixels();
  for (int y = top; y < bottom; ++y) {
    const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width());
    std::fill(pixels.begin() + static_cast<std::ptrdiff_t>(row + left),
              pixels.begin() + static_cast<std::ptrdiff_t>(row + right), colour);
  }
}

void OutlineRect(Surface32& picture, const PixelRect& rect, Argb colour) {
  FillRect(picture, {rect.left, rect.top, rect.right, rect.top + 1}, colour);
  FillRect(picture, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
  FillRect(picture, {rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
  FillRect(picture, {rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

// sprite's pixels at (left, top), as they are; what falls outside is left out.
void Blit(Surface32& picture, const Surface32& sprite, int left, int top) {
  // x0 and x1 bound the sprite's own columns that land inside the picture. With left = -3, a
  // sprite 10 wide and a picture 20 wide, columns 3 to 9 go to picture columns 0 to 6.
  const int x0 = std::max(0, -left), x1 = std::min(sprite.Width(), picture.Width() - left);
  // A sprite wholly to one side would otherwise hand std::copy a reversed range.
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
void DrawFrame(Surface32& picture, const SheetFrame& frame, const Surface32& sprite, int dx,
               int dy) {
  // The marks come after the sprite, which would otherwise cover them.
  Blit(picture, sprite, frame.rect.left + dx, frame.rect.top + dy);
  FillRect(picture, Shifted(frame.centre_mark, dx, dy), kSheetCentreColour);
  if (frame.blank) OutlineRect(picture, Shifted(frame.blank_mark, dx, dy), kSheetBlankColour);
}

// The lines from the topmost to the bottommost one that row draws on: its
// strip, and any sprite whose centre point puts it beyond.
std::pair<int, int> RowReach(const SheetRow& row) {
  int top = row.strip.top, bottom = row.strip.bottom;
  for (const SheetFrame& frame : row.frames) {
    for (const PixelRect& rect : {frame.rect, frame.centre_mark, frame.blank_mark}) {
      // An empty rectangle draws nothing, yet one with zero coordinates would pull top up to 0 and
      // make the row seem to reach every band above it.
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

IndexLines ReadIndexLines(const std::string& path) {
  std::ifstream in(ToFsPath(path), std::ios::binary);
  if (!in) throw Error(path + ": cannot open the index file");
  IndexLines lines;
  for (std::string line; std::getline(in, line);) {
    // Opened as binary, the stream keeps the carriage return of a CRLF line ending, while getline
    // removes just the line feed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The animation's own delay between frames, from its file's header; 0 when
// the file is gone or no FLIC file.
int FrameDelayMs(const std::string& flic_path) {
  std::ifstream in(ToFsPath(flic_path), std::ios::binary);
  std::vector<std::uint8_t> header(flic::kHeaderSize);
  in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
  // Cut to the bytes really read, so a short or unopened file is not judged by the zeros the
  // buffer was filled with.
  header.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  const std::optional<FlicHeader> fields = ReadFlicHeader(header);
  return fields ? fields->delay_ms : 0;
}

// A blank sprite is a single opaque black pixel; a larger picture that is black all over does not
// count.
bool IsBlank(const Surface32& sprite) {
  return sprite.Width() == 1 && sprite.Height() == 1 && sprite.Pixel(0, 0) == kOpaqueBlack;
}

}  // namespace

std::vector<SheetSlotSource> SheetSlotsOf(const RunReport& report) {
  std::vector<SheetSlotSource> slots;
  for (const SlotReport& converted : report.converted) {
    // Slots that were not converted get no entry, so the list can be shorter than the report's.
    if (converted.result.status != ConvertStatus::kConverted) continue;
    slots.push_back({converted.slot, converted.source_path, converted.result.frame_count,
                     FrameDelayMs(converted.source_path)});
  }
  return slots;
}

SpriteSheet LoadSpriteSheet(const RunReport& report) {
  const std::string folder = report.export_dir + kPathSeparator;
  const std::string index_path = folder + kIndexFileName;
  std::vector<SheetSpriteSource> entries = ParseSheetIndex(ReadIndexLines(index_path), index_path);
  std::vector<Surface32> pictures;
  pictures.reserve(entries.size());
  // The sizes and blank flags must be in the entries before LayOutSheet sees them below.
  for (SheetSpriteSource& entry : entries) {
    pictures.push_back(ReadSpriteFile(folder + SpriteFileName(entry.sprite_number, entry.frame)));
    entry.width = pictures.back().Width();
    entry.height = pictures.back().Height();
    entry.blank = IsBlank(pictures.back());
  }
  SpriteSheet sheet{LayOutSheet(SheetSlotsOf(report), entries), {}};
  // The layout's rows hold liste.txt's sprites in its order, row after row.
  std::size_t next = 0;
  // next only moves forward, skipping entries whose sprite number got no row. With sprite numbers
  // 0, 0, 1, 1, 5, 5 and two-frame rows for 0 and 5, it stands at 2 after the first row, skips to
  // 4 and ends at 6.
  for (const SheetRow& row : sheet.layout.rows) {
    while (next < entries.size() && entries[next].sprite_number != row.sprite_number) ++next;
    // A list is added even for a row without frames, to keep the indexes equal. Should the layout
    // ask for more pictures than are left, at() raises instead of reading past the end.
    auto& row_sprites = sheet.sprites.emplace_back();
    for (std::size_t k = 0; k < row.frames.size(); ++k)
      row_sprites.push_back(std::move(pictures.at(next++)));
  }
  return sheet;
}

void RenderSpriteSheetRows(const SpriteSheet& sheet, int top, Surface32& band) {
  band.Clear(kSheetBackground);
  const int bottom = top + band.Height();
  for (const SheetLabel& label : sheet.layout.labels) {
    if (LabelReaches(label, top, bottom)) {
      DrawLabel(band, label.left, label.top - top, label.text, kSheetTextColour);
    }
  }
  for (std::size_t r = 0; r < sheet.layout.rows.size(); ++r) {
    const SheetRow& row = sheet.layout.rows[r];
    if (const auto [row_top, row_bottom] = RowReach(row); row_top >= bottom || row_bottom <= top) {
      continue;
    }
    // Cell and frame are painted in turn, so the next cell covers what a wide sprite spills to its
    // right. The order must be the same for every band, or their edges would not match.
    for (std::size_t k = 0; k < row.frames.size(); ++k) {
      FillRect(band, Shifted(CellOf(row, k), 0, -top), kSheetCellColour);
      DrawFrame(band, row.frames[k], sheet.sprites[r][k], 0, -top);
    }
  }
}

Surface32 RenderSpriteSheet(const SpriteSheet& sheet) {
  Surface32 picture(sheet.layout.width, sheet.layout.height);
  RenderSpriteSheetRows(sheet, 0, picture);
  return picture;
}

void DrawPlayFrame(Surface32& picture, const SpriteSheet& sheet, std::size_t row_index,
                   std::size_t frame) {
  const SheetRow& row = sheet.layout.rows.at(row_index);
  // Clears all the row's cells, not just the first, so the still frames disappear while one cell
  // plays.
  FillRect(picture, row.strip, kSheetBackground);
  FillRect(picture, CellOf(row, 0), kSheetCellColour);
  // Each frame's position was laid out for its own cell, so it is moved left by the distance
  // between the cells. With cells 40 wide, frame 2 moves by 80 plus two gaps, and its offset
  // within the cell is kept.
  const int dx = CellOf(row, 0).left - CellOf(row, frame).left;
  DrawFrame(picture, row.frames.at(frame), sheet.sprites.at(row_index).at(frame), dx, 0);
}

}  // namespace orlanvex
