// The sprite sheet's layout on small exports: where the rows, frames,
// labels, centre ticks and blank rings go, and which index lines it refuses.
#include "sheet/sprite_sheet_layout.h"

#include <gtest/gtest.h>

#include "convert/block_schedule.h"
#include "image/label_font.h"
#include "platform/error.h"
#include "support/slot_reports.h"

namespace orlanvex {
namespace {

using test::ConvertedSlot;
using test::FailedSlot;

bool SameRect(const PixelRect& a, const PixelRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Appended piece by piece: GCC 12 at -O2 mistakes "{" + std::to_string(...)
// for an overlapping copy (-Wrestrict).
std::string Show(const PixelRect& r) {
  std::string text = "{";
  for (const int value : {r.left, r.top, r.right, r.bottom}) text += std::to_string(value) + ",";
  text.back() = '}';
  return text;
}

// Run (16 frames) wrote sprite 5 with a crop that moves and sprite 6 whose
// first frame held no figure; Idle had 7 frames and wrote nothing.
SheetLayout SmallExport() {
  const std::vector<SlotReport> slots = {ConvertedSlot(2, "/units/run.flc", 16, 50),
                                         ConvertedSlot(3, "idle1.flc", 7)};
  const std::vector<std::vector<SheetSpriteSource>> sprites = {{{5, 0, 5, 0, 10, 20, false},
                                                                {5, 1, 3, 0, 7, 18, false},
                                                                {6, 0, 0, 0, 1, 1, true},
                                                                {6, 1, 2, 0, 4, 4, false}},
                                                               {}};
  return LayOutSheet(slots, sprites);
}

TEST(SheetLayout, RowsAndFramesOfASmallExport) {
  const SheetLayout layout = SmallExport();
  ASSERT_EQ(layout.rows.size(), 2u);  // Idle's 7 frames give no row
  EXPECT_EQ(layout.sprite_count, 4u);
  EXPECT_EQ(layout.blank_count, 1u);

  struct Expected {
    std::size_t row, frame;
    const char* file;
    PixelRect rect, centre_mark, blank_mark;
  };
  // Cells start right of the labels at 72; each is as wide as the row's
  // widest frame, 8 apart; a frame's centre point sits on its cell's middle.
  const Expected frames[] = {
      {0, 0, "5_0.bmp", {72, 51, 82, 71}, {77, 44, 78, 47}, {}},
      {0, 1, "5_1.bmp", {92, 51, 99, 69}, {95, 44, 96, 47}, {}},
      {1, 0, "6_0.bmp", {74, 90, 75, 91}, {74, 83, 75, 86}, {72, 88, 77, 93}},
      {1, 1, "6_1.bmp", {84, 90, 88, 94}, {86, 83, 87, 86}, {}},
  };
  for (const Expected& e : frames) {
    const SheetFrame& frame = layout.rows[e.row].frames.at(e.frame);
    EXPECT_EQ(frame.file, e.file);
    EXPECT_TRUE(SameRect(frame.rect, e.rect)) << e.file << " " << Show(frame.rect);
    EXPECT_TRUE(SameRect(frame.centre_mark, e.centre_mark))
        << e.file << " " << Show(frame.centre_mark);
    EXPECT_TRUE(SameRect(frame.blank_mark, e.blank_mark))
        << e.file << " " << Show(frame.blank_mark);
    EXPECT_EQ(frame.blank, e.blank_mark.Width() > 0) << e.file;
  }

  const SheetRow& run0 = layout.rows[0];
  EXPECT_EQ(run0.sprite_number, 5);
  EXPECT_EQ(run0.direction_block, 1);
  EXPECT_EQ(run0.frame_delay_ms, 50);
  EXPECT_EQ(run0.cell_width, 10);
  EXPECT_TRUE(SameRect(run0.cells, {72, 51, 100, 75})) << Show(run0.cells);
  EXPECT_EQ(layout.rows[1].direction_block, 0);
  EXPECT_TRUE(SameRect(layout.rows[1].cells, {72, 90, 88, 114})) << Show(layout.rows[1].cells);
  EXPECT_EQ(layout.height, 154);
}

TEST(SheetLayout, LabelsCountHeadingsAndRows) {
  const SheetLayout layout = SmallExport();
  const std::string idle_heading = "Idle / Stání na místě   idle1.flc   7 frames, no sprite";
  const std::vector<std::tuple<int, int, std::string>> expected = {
      {8, 8, "4 sprites, 1 blank (1 x 1)"},
      {8, 28, "Run / Běh   run.flc   16 frames"},
      {8, 51, "5"},
      {8, 63, "block 1"},
      {8, 90, "6"},
      {8, 102, "block 0"},
      {8, 130, idle_heading},
  };
  ASSERT_EQ(layout.labels.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& [left, top, text] = expected[i];
    EXPECT_EQ(layout.labels[i].left, left) << text;
    EXPECT_EQ(layout.labels[i].top, top) << text;
    EXPECT_EQ(layout.labels[i].text, text);
  }
  // The widest thing on this sheet is Idle's heading.
  EXPECT_EQ(layout.width, 8 + LabelWidth(idle_heading) + 8);
}

// A row's block is the one the schedule wrote its sprite number from, in the
// first slot and the last alike.
TEST(SheetLayout, DirectionBlocksAreTheSchedules) {
  for (const int anim_number : {0, 60}) {
    for (const BlockRow& row : MakeBlockSchedule(24)) {
      const int sprite = anim_number + row.sprite_offset;
      EXPECT_EQ(DirectionBlockOf(sprite), static_cast<int>(row.direction_block)) << sprite;
    }
  }
}

// A failed slot keeps its heading, with the English half of its reason: the
// first line of its log that names one.
TEST(SheetLayout, AFailedSlotsHeadingGivesItsReason) {
  const std::string reason = "u.ini: ATTACK2=a.flc: gone | pryč";
  SlotReport after_generic_line = FailedSlot(7, "/u/a.flc", std::string(kFileErrorLine));
  after_generic_line.log.push_back(reason);
  for (const SlotReport& slot : {FailedSlot(7, "/u/a.flc", reason), after_generic_line}) {
    const SheetLayout layout = LayOutSheet({slot}, {{}});
    EXPECT_TRUE(layout.rows.empty());
    ASSERT_EQ(layout.labels.size(), 2u);
    EXPECT_EQ(layout.labels[1].text,
              "Attack 2 / Útok   a.flc   failed: u.ini: ATTACK2=a.flc: gone");
  }
}

TEST(SheetLayout, AnExportWithNoSlotIsTheCountLineAlone) {
  const SheetLayout layout = LayOutSheet({}, {});
  EXPECT_TRUE(layout.rows.empty());
  ASSERT_EQ(layout.labels.size(), 1u);
  EXPECT_EQ(layout.labels[0].text, "0 sprites, 0 blank (1 x 1)");
  EXPECT_GT(layout.width, 0);
  EXPECT_GT(layout.height, 0);
}

TEST(SheetIndex, ReadsEverySpriteOfTheIndex) {
  const std::vector<SheetSpriteSource> sprites = ParseSheetIndex(
      {"5:0", "CenterX:18", "CenterY:0", "64:12", "CenterX:0", "CenterY:3"}, "run.flc");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].sprite_number, 5);
  EXPECT_EQ(sprites[0].frame, 0u);
  EXPECT_EQ(sprites[0].centre_x, 18);
  EXPECT_EQ(sprites[1].sprite_number, 64);
  EXPECT_EQ(sprites[1].frame, 12u);
  EXPECT_EQ(sprites[1].centre_y, 3);
}

TEST(SheetIndex, RefusesWhatNoRunWrites) {
  const std::string line_1 =
      "index line 1 begins no sprite's three lines | řádek indexu 1 nezačíná trojici řádků "
      "spritu: ";
  const std::pair<IndexLines, std::string> cases[] = {
      {{"5:0", "CenterX:1"},
       "2 index lines, not three for every sprite | počet řádků indexu je 2, ne tři na každý "
       "sprite"},
      {{"5-0", "CenterX:1", "CenterY:0"}, line_1 + "\"5-0\""},
      {{"-1:0", "CenterX:1", "CenterY:0"}, line_1 + "\"-1:0\""},
      {{"5:0", "CenterX:", "CenterY:0"}, line_1 + "\"5:0\""},
      {{"5:0", "CenterX:1", "CenterY:0", "5:1", "CenterY:0", "CenterX:1"},
       "index line 4 begins no sprite's three lines | řádek indexu 4 nezačíná trojici řádků "
       "spritu: \"5:1\""},
  };
  for (const auto& [lines, reason] : cases) {
    try {
      ParseSheetIndex(lines, "/x/run.flc");
      ADD_FAILURE() << reason;
    } catch (const Error& error) {
      EXPECT_EQ(error.what(), "/x/run.flc: " + reason);
    }
  }
}

}  // namespace
}  // namespace orlanvex
