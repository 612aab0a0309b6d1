// The result window's logic, whichever view draws it: when it opens, its
// zoom, and Play stepping every row at its own animation's frame delay.
#include "window/core/sheet_viewer.h"

#include <gtest/gtest.h>

#include "convert/index_file.h"
#include "image/bmp_reader.h"
#include "image/bmp_writer.h"
#include "platform/file_system.h"
#include "run/slot_table.h"
#include "samples/unit_animation.h"
#include "support/filled_surface.h"
#include "support/flic_writer.h"
#include "support/slot_reports.h"
#include "support/temp_dir.h"
#include "window/core/form_logic.h"
#include "window/core/recording_view.h"

namespace orlanvex::test {
namespace {

constexpr Argb kColours[] = {0xFF00FF00, 0xFF00C000, 0xFF008000, 0xFF0000FF, 0xFF0000A0};

// Walk at 50 ms a frame with three frames of sprite 0 (the crop narrows and
// moves), Run at 100 ms with two of sprite 5.
SpriteSheet TwoRows() {
  const std::vector<std::vector<SheetSpriteSource>> entries = {
      {{0, 0, 5, 0, 10, 12, false}, {0, 1, 3, 0, 6, 12, false}, {0, 2, 4, 0, 8, 10, false}},
      {{5, 0, 2, 0, 4, 4, false}, {5, 1, 2, 0, 5, 4, false}}};
  const std::vector<SlotReport> slots = {ConvertedSlot(1, "walk.flc", 24, 50),
                                         ConvertedSlot(2, "run.flc", 16, 100)};
  SpriteSheet sheet{LayOutSheet(slots, entries), {}};
  sheet.sprites = {
      {Filled(10, 12, kColours[0]), Filled(6, 12, kColours[1]), Filled(8, 10, kColours[2])},
      {Filled(4, 4, kColours[3]), Filled(5, 4, kColours[4])}};
  return sheet;
}

// Where frame k of row r shows while playing: moved into the row's first cell.
PixelRect PlayedAt(const SpriteSheet& sheet, std::size_t r, std::size_t k) {
  const SheetRow& row = sheet.layout.rows[r];
  const int dx = -static_cast<int>(k) * (row.cell_width + kSheetCellGap);
  const PixelRect& rect = row.frames[k].rect;
  return {rect.left + dx, rect.top, rect.right + dx, rect.bottom};
}

// Every pixel of rect shows colour.
bool Shows(const Surface32& picture, const PixelRect& rect, Argb colour) {
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (picture.Pixel(x, y) != colour) return false;
    }
  }
  return true;
}

TEST(SheetViewer, ZoomTakesOneTwoAndFourOnly) {
  SheetViewer viewer(TwoRows(), "/x/Export");
  const int width = viewer.Picture().Width(), height = viewer.Picture().Height();
  const std::tuple<int, bool, int> steps[] = {{2, true, 2}, {2, false, 2}, {3, false, 2},
                                              {4, true, 4}, {0, false, 4}, {8, false, 4},
                                              {1, true, 1}};
  for (const auto& [asked, changed, zoom] : steps) {
    EXPECT_EQ(viewer.SetZoom(asked), changed) << asked;
    EXPECT_EQ(viewer.Zoom(), zoom) << asked;
    EXPECT_EQ(viewer.ShownWidth(), width * zoom) << asked;
    EXPECT_EQ(viewer.ShownHeight(), height * zoom) << asked;
  }
  EXPECT_EQ(viewer.Picture().Width(), width);  // the picture stays at scale 1
}

TEST(SheetViewer, PlayStepsEveryRowAtItsOwnDelayInItsFirstCell) {
  SheetViewer viewer(TwoRows(), "/x/Export");
  const Surface32 still = viewer.Picture();
  const SpriteSheet& sheet = viewer.Sheet();
  viewer.SetPlaying(true, 1000);
  EXPECT_TRUE(Shows(viewer.Picture(), PlayedAt(sheet, 0, 0), kColours[0]));
  // The other cells of a playing row are empty.
  EXPECT_TRUE(Shows(viewer.Picture(), sheet.layout.rows[0].frames[1].rect, kSheetBackground));

  // {time, walk's frame, run's frame, whether the picture changed}
  const std::tuple<long long, std::size_t, std::size_t, bool> steps[] = {
      {1049, 0, 0, false}, {1050, 1, 0, true}, {1100, 2, 1, true},
      {1140, 2, 1, false}, {1150, 0, 1, true}, {1200, 1, 0, true}};
  for (const auto& [now, walk, run, changed] : steps) {
    EXPECT_EQ(viewer.Advance(now), changed) << now;
    EXPECT_EQ(viewer.RowFrame(0), walk) << now;
    EXPECT_EQ(viewer.RowFrame(1), run) << now;
    EXPECT_TRUE(Shows(viewer.Picture(), PlayedAt(sheet, 0, walk), kColours[walk])) << now;
    EXPECT_TRUE(Shows(viewer.Picture(), PlayedAt(sheet, 1, run), kColours[3 + run])) << now;
  }
  viewer.SetPlaying(false, 1300);
  EXPECT_EQ(viewer.Picture(), still);
  EXPECT_FALSE(viewer.Advance(1400));
}

TEST(SheetViewer, OpensAfterARunThatWroteSpritesAndAgainOnThePreview) {
  TempDir program;
  WindowEnvironment env;
  env.run.program_folder = env.run.converter_folder = program.Folder();
  env.run.converter = ConverterKind::kBuiltin;
  // {frames of the Walk file, whether the run opens a sheet}
  const std::pair<int, bool> cases[] = {{16, true}, {7, false}};
  for (const auto& [frames, opens] : cases) {
    RecordingView view;
    FormLogic logic(view, env);
    logic.ShowInitialState();
    logic.PreviewClicked();  // no run yet: nothing to show
    EXPECT_TRUE(view.sheets.empty());
    view.next_file = program.Folder() + "walk" + std::to_string(frames) + ".flc";
    WriteFlicFile(*view.next_file, UnitFlic(48, 40, frames));
    logic.PickerClicked(1);
    logic.ConvertClicked();
    view.WaitForRun(logic);
    EXPECT_TRUE(view.errors.empty()) << view.errors.front();
    ASSERT_EQ(view.sheets.size(), opens ? 1u : 0u) << frames;
    logic.PreviewClicked();
    ASSERT_EQ(view.sheets.size(), opens ? 2u : 0u) << frames;
    if (!opens) continue;
    EXPECT_EQ(view.sheets[1], view.sheets[0]);  // the same sheet, zoom and all
    EXPECT_EQ(view.sheets[0]->Sheet().layout.sprite_count, 10u);
    EXPECT_TRUE(view.sheets[0]->Title().starts_with("Sprites | Sprity"));
    EXPECT_NE(view.sheets[0]->Title().find(program.Folder() + "Export"), std::string::npos);
  }
}

// A single run's sheet shows its sprites as the run made them: a sprite file
// changed once liste.txt is written, before the sheet is drawn, does not show.
TEST(SheetViewer, ASingleRunsSheetShowsTheSpritesAsTheRunMadeThem) {
  TempDir program;
  WindowEnvironment env;
  env.run.program_folder = env.run.converter_folder = program.Folder();
  env.run.converter = ConverterKind::kBuiltin;
  RecordingView view;
  FormLogic logic(view, env);
  logic.ShowInitialState();
  const std::string folder = program.Folder() + "Export" + kPathSeparator;
  std::optional<Surface32> made;
  view.on_post = [&] {
    if (made || !FileExists(folder + kIndexFileName)) return;
    made = ReadSpriteFile(folder + "0_0.bmp");
    WriteSpriteFile(folder + "0_0.bmp", Filled(made->Width(), made->Height(), 0xFF123456));
  };
  view.next_file = program.Folder() + "walk.flc";
  WriteFlicFile(*view.next_file, UnitFlic(48, 40, 16));
  logic.PickerClicked(1);
  logic.ConvertClicked();
  view.WaitForRun(logic);
  ASSERT_TRUE(made);
  ASSERT_EQ(view.sheets.size(), 1u);
  const SpriteSheet& sheet = view.sheets[0]->Sheet();
  std::size_t shown = 0;
  for (std::size_t r = 0; r < sheet.layout.rows.size(); ++r) {
    for (std::size_t k = 0; k < sheet.layout.rows[r].frames.size(); ++k) {
      if (sheet.layout.rows[r].frames[k].file != "0_0.bmp") continue;
      EXPECT_TRUE(sheet.sprites[r][k] == *made);
      ++shown;
    }
  }
  EXPECT_EQ(shown, 1u);
}

}  // namespace
}  // namespace orlanvex::test
