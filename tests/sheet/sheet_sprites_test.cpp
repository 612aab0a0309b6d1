// The sheet's sprites as the run made them, kept in palette indices until
// their unit is done: the same palette and pictures as reading the unit's
// files in writing order, whose indexed file shows the sheet read in full
// colour; none once a slot has too many colours, and gone from the report
// once the unit's UnitDone has returned.
#include <gtest/gtest.h>

#include <optional>

#include "image/bmp_reader.h"
#include "image/bmp_writer.h"
#include "platform/file_system.h"
#include "run/unit_run.h"
#include "samples/unit_animation.h"
#include "sheet/sheet_input.h"
#include "sheet/sheet_png.h"
#include "sheet/sprite_sheet.h"
#include "support/filled_surface.h"
#include "support/flic_writer.h"
#include "support/png_decode.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

// The unit's kept sprites, taken while it is done.
class KeepingHost : public RecordingRunHost {
 public:
  void UnitDone(std::size_t unit, const UnitReport& report) override {
    RecordingRunHost::UnitDone(unit, report);
    kept = SheetSpritesOf(report);
  }
  SheetSprites kept;
};

class SheetSpritesRun : public ::testing::Test {
 protected:
  UnitReport Run(KeepingHost& host, const FlicSpec& walk, const FlicSpec& run, bool keep = true) {
    WriteFlicFile(inputs_.Folder() + "walk.flc", walk);
    WriteFlicFile(inputs_.Folder() + "run.flc", run);
    RunRequest request;
    request.converter = ConverterKind::kBuiltin;
    request.jobs = 2;
    request.keep_sprites = keep;
    Unit& unit = request.units.emplace_back();
    unit.export_dir = program_.Folder() + "Export";
    unit.filled = {{1, inputs_.Folder() + "walk.flc", SlotSource::kGivenFile},
                   {2, inputs_.Folder() + "run.flc", SlotSource::kGivenFile}};
    return ConvertUnits(host, request).units.at(0);
  }

  TempDir program_, inputs_;
};

// The second slot's figure has colours the first has not, and some of the
// first's: its indices must be moved into the unit's palette. The sheet
// drawn from memory is the one drawn from the files, even once a file has
// changed on disk since: it was not read.
TEST_F(SheetSpritesRun, KeptSpritesAreWhatReadingTheFilesGives) {
  FlicSpec run = UnitFlic(40, 32, 24);
  for (int i = 7; i < 16; ++i) run.palette[i] = {static_cast<std::uint8_t>(i * 9), 30, 200};
  KeepingHost host;
  const UnitReport report = Run(host, UnitFlic(40, 32, 16, true), run);
  ASSERT_EQ(report.result, UnitResult::kDone);
  ASSERT_EQ(host.kept.pictures.size(), report.SpritesWritten());
  const std::optional<IndexedSpriteSheet> read = LoadIndexedSpriteSheet(report, {});
  const Surface32 full = RenderSpriteSheet(LoadSpriteSheet(report));
  const std::string changed =
      report.unit.export_dir + kPathSeparator + report.converted[1].result.sprite_files.at(0);
  const Surface32 old = ReadSpriteFile(changed);
  WriteSpriteFile(changed, Filled(old.Width(), old.Height(), 0xFF123456));
  const std::optional<IndexedSpriteSheet> kept = LoadIndexedSpriteSheet(report, host.kept);
  EXPECT_TRUE(RenderSpriteSheet(LoadSpriteSheet(report, host.kept)) == full);
  ASSERT_TRUE(read && kept);
  EXPECT_EQ(kept->palette, read->palette);
  EXPECT_TRUE(kept->sprites == read->sprites);
  const DecodedPng png = DecodePng(EncodeSheetPng(*kept, 2));
  EXPECT_EQ(png.colour_type, kPngTypeIndexed);
  EXPECT_TRUE(png.picture == full);
  for (const SlotReport& slot : report.converted) {
    EXPECT_FALSE(slot.sprites) << "slot " << slot.filled.slot << " kept past its unit";
  }
}

// A fading palette gives a slot more colours than a palette holds: nothing
// is kept, and the sheet is left to full colour. A run not asked to keep
// them keeps none.
TEST_F(SheetSpritesRun, NoneKeptPastAPalettesColoursOrUnasked) {
  const struct {
    const char* name;
    FlicSpec run;
    bool keep;
  } cases[] = {
      {"fading", FadingUnitFlic(40, 32, 24), true},
      {"not asked", UnitFlic(40, 32, 24), false},
  };
  for (const auto& c : cases) {
    KeepingHost host;
    const UnitReport report = Run(host, UnitFlic(40, 32, 16, true), c.run, c.keep);
    ASSERT_EQ(report.result, UnitResult::kDone) << c.name;
    EXPECT_TRUE(host.kept.pictures.empty()) << c.name;
  }
}

}  // namespace
}  // namespace orlanvex::test
