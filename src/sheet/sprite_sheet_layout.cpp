/*
 * Turns each slot's index lines into sprite entries and stacks them from the top down into labels,
 * rows and frame rectangles in sheet pixels; it draws nothing. ParseSheetIndex gives an entry its
 * numbers and centre point, and the caller must fill in width, height and blank before
 * LayOutSheet, which sizes the cells from them. A builder then walks the slots with a running line
 * y_, which each heading and row moves down. Rows and frames keep the order of the entries, and
 * the loader relies on that to pair pictures with frames.
 */
#include "sheet/sprite_sheet_layout.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "convert/block_schedule.h"
#include "image/label_font.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "run/slot_table.h"

namespace orlanvex {

namespace {

constexpr int kRowLabelWidth = 64;
constexpr int kHeadingGap = 4;
constexpr int kRowGap = 8;
constexpr int kMarkSpace = 7;  // above the cells: the centre ticks
constexpr int kMarkLength = 3;
constexpr int kBlankRing = 2;  // the ring's distance from a blank frame's pixel

// A failed slot's heading gives the English half of its reason, in the words
// of the rest of the heading ("16 frames"); the log has both halves.
std::string HeadingText(const SlotReport& slot, bool has_rows) {
  // Slots count from 1, so slot 1 takes entry 0.
  const std::string caption(kSlots.at(slot.filled.slot - 1).slot_caption);
  const std::string file = FileNameOf(slot.filled.file);
  if (const std::vector<std::string> failure = SlotFailureReason(slot); !failure.empty()) {
    // Without a " | " find gives npos, and substr then keeps the whole reason.
    const std::string reason = failure.front().substr(0, failure.front().find(" | "));
    return caption + "   " + file + "   failed: " + reason;
  }
  std::string text =
      caption + "   " + file + "   " + std::to_string(slot.result.frame_count) + " frames";
  if (!has_rows) text += ", no sprite";
  return text;
}

bool ParseNumber(std::string_view text, int& value) {
  // The whole text must be the number: "12" passes, while "12a", " 12", "+12" and a value too
  // large for int fail. A minus sign is accepted, so callers that need zero or more check for it
  // themselves.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "prefix" + number, as one index line holds it.
bool ParseField(const std::string& line, std::string_view prefix, int& value) {
  return line.starts_with(prefix) &&
         ParseNumber(std::string_view(line).substr(prefix.size()), value);
}

// Consecutive entries of one sprite number make a row.
std::vector<std::vector<const SheetSpriteSource*>> RowsOfSprites(
    const std::vector<SheetSpriteSource>& sprites) {
  std::vector<std::vector<const SheetSpriteSource*>> rows;
  for (const SheetSpriteSource& sprite : sprites) {
    // Only neighbours are compared: numbers 5, 5, 6, 5 make three rows, not two. The pointers
    // point into sprites, which must outlive the rows.
    if (rows.empty() || rows.back().front()->sprite_number != sprite.sprite_number)
      rows.emplace_back();
    rows.back().push_back(&sprite);
  }
  return rows;
}

// Serves one Build only: y_ and layout_ carry on from where they stand, and Build moves the layout
// out.
class SheetBuilder {
 public:
  SheetLayout Build(const std::vector<SlotReport>& slots,
                    const std::vector<std::vector<SheetSpriteSource>>& sprites) {
    // Counted before anything is placed, because the sheet's first label states the totals.
    for (const auto& slot_sprites : sprites) {
      layout_.sprite_count += slot_sprites.size();
      for (const SheetSpriteSource& sprite : slot_sprites) layout_.blank_count += sprite.blank;
    }
    AddLabel(kSheetMargin, std::to_string(layout_.sprite_count) + " sprites, " +
                               std::to_string(layout_.blank_count) + " blank (1 x 1)");
    y_ += kLabelLineHeight + kRowGap;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // Entry lists go with slots by position; at raises if there are fewer lists than slots.
      const auto rows = RowsOfSprites(sprites.at(i));
      AddLabel(kSheetMargin, HeadingText(slots[i], !rows.empty()));
      y_ += kLabelLineHeight + kHeadingGap;
      for (const auto& row : rows) AddRow(slots[i], row);
      y_ += kRowGap;
    }
    // The title and each slot leave a kRowGap below them; the last one is taken back, so that only
    // the margin follows.
    layout_.height = y_ + kSheetMargin - kRowGap;
    return std::move(layout_);
  }

 private:
  void AddLabel(int left, std::string text) {
    // Measured before text is moved into the label below. y_ stays put: the caller moves it on.
    layout_.width = std::max(layout_.width, left + LabelWidth(text) + kSheetMargin);
    layout_.labels.push_back({left, y_, std::move(text)});
  }

  void AddRow(const SlotReport& slot, const std::vector<const SheetSpriteSource*>& sprites) {
    SheetRow row;
    row.slot = slot.filled.slot;
    row.sprite_number = sprites.front()->sprite_number;
    row.direction_block = DirectionBlockOf(row.sprite_number);
    const int delay = slot.result.frame_delay_ms;
    row.frame_delay_ms = delay > 0 ? delay : kDefaultFrameDelayMs;
    int top_reach = 0, bottom_reach = 0;  // below and above the anchor's row
    // All frames of a row share one anchor line, so the reaches on either side are maximised
    // separately. Heights 10 and 12 with centre_y 8 and 4 give reaches of 8 and 8: 16 lines, more
    // than the taller sprite.
    for (const SheetSpriteSource* sprite : sprites) {
      row.cell_width = std::max(row.cell_width, sprite->width);
      top_reach = std::max(top_reach, sprite->centre_y);
      bottom_reach = std::max(bottom_reach, sprite->height - sprite->centre_y);
    }
    const int cells_top = y_ + kMarkSpace;
    const int cells_left = kSheetMargin + kRowLabelWidth;
    const int anchor_y = cells_top + top_reach;
    for (std::size_t k = 0; k < sprites.size(); ++k) {
      // Must agree with CellOf in sprite_sheet.cpp, which works out the same cells again when
      // drawing.
      const int cell_left = cells_left + static_cast<int>(k) * (row.cell_width + kSheetCellGap);
      row.frames.push_back(
          PlaceFrame(*sprites[k], cell_left + row.cell_width / 2, anchor_y, cells_top));
    }
    // The last cell has no gap after it, so one is taken off.
    const int cells_right = cells_left +
                            static_cast<int>(sprites.size()) * (row.cell_width + kSheetCellGap) -
                            kSheetCellGap;
    // The row's two labels stand beside its cells, so even a row of tiny sprites gets room for
    // both.
    const int cells_height = std::max(top_reach + bottom_reach, 2 * kLabelLineHeight);
    row.cells = {cells_left, cells_top, cells_right, cells_top + cells_height};
    // y_ is still the row's first line here, so the strip takes in the centre ticks, which Play
    // must clear along with the cells.
    row.strip = {cells_left - kBlankRing, y_, cells_right + kBlankRing, row.cells.bottom};
    // Moved only to place the two labels; below them y_ is set anew from the cells' bottom.
    y_ = cells_top;
    AddLabel(kSheetMargin, std::to_string(row.sprite_number));
    y_ += kLabelLineHeight;
    AddLabel(kSheetMargin, "block " + std::to_string(row.direction_block));
    layout_.width = std::max(layout_.width, cells_right + kSheetMargin);
    y_ = row.cells.bottom + kRowGap;
    layout_.rows.push_back(std::move(row));
  }

  static SheetFrame PlaceFrame(const SheetSpriteSource& sprite, int anchor_x, int anchor_y,
                               int cells_top) {
    SheetFrame frame;
    frame.file = SpriteFileName(sprite.sprite_number, sprite.frame);
    // Puts the sprite's centre point on the anchor. With a cell 20 wide at 100 the anchor is 110;
    // a centre_x of 12 gives left 98, so a sprite can stick out of its cell.
    const int left = anchor_x - sprite.centre_x;
    const int top = anchor_y - sprite.centre_y;
    frame.rect = {left, top, left + sprite.width, top + sprite.height};
    const int tick_top = cells_top - kMarkSpace;
    frame.centre_mark = {anchor_x, tick_top, anchor_x + 1, tick_top + kMarkLength};
    frame.blank = sprite.blank;
    if (sprite.blank) {
      // A 1 x 1 sprite gets a 5 x 5 ring, its pixel in the middle.
      frame.blank_mark = {left - kBlankRing, top - kBlankRing, left + sprite.width + kBlankRing,
                          top + sprite.height + kBlankRing};
    }
    return frame;
  }

  SheetLayout layout_;
  int y_ = kSheetMargin;
};

}  // namespace

// A slot's sprite numbers are its anim_number + 0..4, and its anim_number a
// multiple of five: a number's place in its slot is the schedule's row.
int DirectionBlockOf(int sprite_number) {
  // The cast needs a number of zero or more, which ParseSheetIndex ensures.
  return static_cast<int>(kRowBlocks.at(static_cast<std::size_t>(sprite_number) % kScheduleRows));
}

std::vector<SheetSpriteSource> ParseSheetIndex(const IndexLines& lines, const std::string& source) {
  // Also lets the loop read lines i + 1 and i + 2 without checking the size.
  if (lines.size() % kIndexLinesPerSprite != 0) {
    const std::string count = std::to_string(lines.size());
    throw Error(source + ": " + count + " index lines, not three for every sprite | počet řádků " +
                "indexu je " + count + ", ne tři na každý sprite");
  }
  std::vector<SheetSpriteSource> sprites;
  for (std::size_t i = 0; i < lines.size(); i += kIndexLinesPerSprite) {
    SheetSpriteSource sprite;
    const std::string& name = lines[i];
    const std::size_t colon = name.find(':');
    int frame = 0;
    // The colon is tested first, as both substr calls depend on it. A negative frame is refused
    // because it becomes a size_t below; centres may be negative.
    const bool good = colon != std::string::npos &&
                      ParseNumber(std::string_view(name).substr(0, colon), sprite.sprite_number) &&
                      ParseNumber(std::string_view(name).substr(colon + 1), frame) && frame >= 0 &&
                      sprite.sprite_number >= 0 &&
                      ParseField(lines[i + 1], "CenterX:", sprite.centre_x) &&
                      ParseField(lines[i + 2], "CenterY:", sprite.centre_y);
    if (!good) {
      const std::string line = std::to_string(i + 1);
      throw Error(source + ": index line " + line + " begins no sprite's three lines | řádek " +
                  "indexu " + line + " nezačíná trojici řádků spritu: \"" + name + "\"");
    }
    sprite.frame = static_cast<std::size_t>(frame);
    sprites.push_back(sprite);
  }
  return sprites;
}

SheetLayout LayOutSheet(const std::vector<SlotReport>& slots,
                        const std::vector<std::vector<SheetSpriteSource>>& sprites) {
  return SheetBuilder().Build(slots, sprites);
}

}  // namespace orlanvex
