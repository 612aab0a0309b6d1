// The sheet's sprites read while the run goes on, in palette indices: what is
// read ahead is what reading after the run gives, a file that cannot be read
// is left to that reading, too many colours give up the palette, and the
// indexed sheet's file shows the sheet read in full colour after the run.
#include "sheet/sheet_read_ahead.h"

#include <gtest/gtest.h>

#include "image/bmp_reader.h"
#include "image/bmp_writer.h"
#include "platform/file_system.h"
#include "run/unit_run.h"
#include "samples/unit_animation.h"
#include "sheet/sheet_png.h"
#include "sheet/sprite_sheet.h"
#include "support/filled_surface.h"
#include "support/flic_writer.h"
#include "support/png_decode.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

// picture's colours, through palette.
Surface32 Expanded(const Surface8& picture, const std::vector<Argb>& palette) {
  Surface32 s(picture.Width(), picture.Height());
  for (std::size_t i = 0; i < s.Pixels().size(); ++i) s.Pixels()[i] = palette[picture.Pixels()[i]];
  return s;
}

TEST(SheetReadAhead, GivesWhatReadingAfterTheRunGivesLeavingOutWhatItCannotRead) {
  TempDir dir;
  const std::string folder = dir.path().string();
  WriteSpriteFile(dir.Folder() + "5_0.bmp", Filled(3, 2, 0xFF102030));
  WriteSpriteFile(dir.Folder() + "5_1.bmp", Filled(2, 2, 0xFF405060));
  WriteSpriteFile(dir.Folder() + "6_0.bmp", Filled(1, 1, kOpaqueBlack));
  WriteWholeFile(dir.Folder() + "6_1.bmp", "not a picture");
  SheetReadAhead ahead;
  ahead.Read(folder, folder, {"5_0.bmp", "5_1.bmp"});
  ahead.Read(folder, folder, {"missing.bmp", "6_0.bmp", "6_1.bmp"});
  const SheetSprites read = ahead.Take();
  ASSERT_EQ(read.pictures.size(), 3u);
  EXPECT_EQ(read.colours.Palette(), (std::vector<Argb>{0xFF102030, 0xFF405060, kOpaqueBlack}));
  for (const char* name : {"5_0.bmp", "5_1.bmp", "6_0.bmp"}) {
    const std::string path = dir.Folder() + name;
    ASSERT_EQ(read.pictures.count(path), 1u) << name;
    EXPECT_TRUE(Expanded(read.pictures.at(path), read.colours.Palette()) == ReadSpriteFile(path))
        << name;
  }

  SheetReadAhead idle;
  const SheetSprites none = idle.Take();
  EXPECT_TRUE(none.pictures.empty());
  EXPECT_TRUE(none.colours.Usable());
  EXPECT_TRUE(none.colours.Palette().empty());
}

TEST(SheetReadAhead, TooManyColoursGiveUpThePalette) {
  TempDir dir;
  Surface32 many(300, 1);
  for (int x = 0; x < 300; ++x) many.SetPixel(x, 0, 0xFF000000 | static_cast<Argb>(x));
  WriteSpriteFile(dir.Folder() + "5_0.bmp", Filled(3, 2, 0xFF102030));
  WriteSpriteFile(dir.Folder() + "5_1.bmp", many);
  SheetReadAhead ahead;
  ahead.Read(dir.path().string(), dir.path().string(), {"5_0.bmp", "5_1.bmp"});
  const SheetSprites read = ahead.Take();
  EXPECT_FALSE(read.colours.Usable());
  EXPECT_TRUE(read.pictures.empty());
}

// Reads ahead the sprites of the first slots_ahead slots.
class ReadingAheadHost : public RecordingRunHost {
 public:
  ReadingAheadHost(SheetReadAhead& ahead, int slots_ahead) : ahead_(ahead), left_(slots_ahead) {}
  void UnitReached(std::size_t unit, const UnitReport& report) override {
    RecordingRunHost::UnitReached(unit, report);
    export_dir_ = report.unit.export_dir;
  }
  void SlotDone(std::size_t unit, const SlotReport& slot, const SlotShown& shown) override {
    RecordingRunHost::SlotDone(unit, slot, shown);
    if (left_-- > 0) ahead_.Read(shown.written_folder, export_dir_, slot.result.sprite_files);
  }

 private:
  SheetReadAhead& ahead_;
  int left_;
  std::string export_dir_;
};

class SheetReadAheadRun : public ::testing::Test {
 protected:
  void SetUp() override {
    request_.converter = ConverterKind::kBuiltin;
    request_.jobs = 2;
  }
  UnitReport Run(SheetReadAhead& ahead, int slots_ahead, const std::string& walk,
                 const std::string& run) {
    ReadingAheadHost host(ahead, slots_ahead);
    Unit unit;
    unit.export_dir = program_.Folder() + "Export";
    unit.filled = {{1, walk, SlotSource::kGivenFile}, {2, run, SlotSource::kGivenFile}};
    request_.units = {unit};
    return ConvertUnits(host, request_).units.at(0);
  }
  std::string Flic(const std::string& name, const FlicSpec& spec) {
    WriteFlicFile(inputs_.Folder() + name, spec);
    return inputs_.Folder() + name;
  }

  TempDir program_, inputs_;
  RunRequest request_;
};

// Whether both slots, one or none were read ahead, the indexed sheet's file
// shows the sheet read in full colour after the run. A sprite of the slot
// not read ahead gets a colour of its own after the run: the palette must
// take it all the same.
TEST_F(SheetReadAheadRun, TheIndexedSheetShowsWhatTheRunLeft) {
  const std::string walk = Flic("walk.flc", UnitFlic(40, 32, 16, true));
  const std::string run = Flic("run.flc", UnitFlic(40, 32, 24));
  for (int slots_ahead : {2, 1, 0}) {
    SheetReadAhead ahead;
    const UnitReport report = Run(ahead, slots_ahead, walk, run);
    ASSERT_EQ(report.result, UnitResult::kDone);
    if (slots_ahead < 2) {
      const std::string sprite =
          report.unit.export_dir + kPathSeparator + report.converted[1].result.sprite_files.at(0);
      const Surface32 old = ReadSpriteFile(sprite);
      WriteSpriteFile(sprite, Filled(old.Width(), old.Height(), 0xFF123456));
    }
    const SheetInput input = SheetInputOf(report);
    const std::optional<IndexedSpriteSheet> indexed = LoadIndexedSpriteSheet(input, ahead.Take());
    ASSERT_TRUE(indexed.has_value()) << slots_ahead << " slots ahead";
    const SpriteSheet full = LoadSpriteSheet(input);
    EXPECT_EQ(indexed->layout.height, full.layout.height);
    EXPECT_EQ(indexed->layout.blank_count, full.layout.blank_count);
    const DecodedPng png = DecodePng(EncodeSheetPng(*indexed, 2));
    EXPECT_EQ(png.colour_type, kPngTypeIndexed);
    EXPECT_TRUE(png.picture == RenderSpriteSheet(full)) << slots_ahead << " slots ahead";
  }
}

// An animation whose palette fades has more colours than a palette holds.
TEST_F(SheetReadAheadRun, TooManyColoursLeaveTheSheetToFullColour) {
  const std::string walk = Flic("walk.flc", UnitFlic(40, 32, 16, true));
  const std::string run = Flic("run.flc", FadingUnitFlic(40, 32, 24));
  for (int slots_ahead : {2, 1}) {
    SheetReadAhead ahead;
    const UnitReport report = Run(ahead, slots_ahead, walk, run);
    ASSERT_EQ(report.result, UnitResult::kDone);
    EXPECT_FALSE(LoadIndexedSpriteSheet(SheetInputOf(report), ahead.Take()).has_value())
        << slots_ahead;
  }
}

}  // namespace
}  // namespace orlanvex::test
