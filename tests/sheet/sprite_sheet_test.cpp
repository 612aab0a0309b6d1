// The sheet after a run: the frame delays and the centre points come from
// what the run's result carries, so neither the slots' FLIC files nor
// liste.txt, altered after the run, change the sheet; its sprites still come
// from the export folder.
#include "sheet/sprite_sheet.h"

#include <gtest/gtest.h>

#include "convert/index_file.h"
#include "platform/file_system.h"
#include "run/unit_run.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

FlicSpec UnitFlicAt(int width, int height, int frames, int speed_ms) {
  FlicSpec spec = UnitFlic(width, height, frames);
  spec.speed_ms = speed_ms;
  return spec;
}

TEST(SpriteSheet, DelaysAndCentresComeFromTheResultNotFromFilesAlteredAfterTheRun) {
  TempDir program, inputs;
  const std::string walk = inputs.Folder() + "walk.flc", run = inputs.Folder() + "run.flc";
  WriteFlicFile(walk, UnitFlicAt(40, 32, 16, 40));
  WriteFlicFile(run, UnitFlicAt(48, 40, 24, 120));
  RecordingRunHost host;
  RunRequest request;
  request.converter = ConverterKind::kBuiltin;
  request.jobs = 1;
  Unit unit;
  unit.export_dir = program.Folder() + "Export";
  unit.filled = {{1, walk, SlotSource::kGivenFile}, {2, run, SlotSource::kGivenFile}};
  request.units = {unit};
  const UnitReport report = ConvertUnits(host, request).units.at(0);
  ASSERT_EQ(report.result, UnitResult::kDone);
  const SpriteSheet before = LoadSpriteSheet(report);

  DeleteFileAt(walk);
  WriteFlicFile(run, UnitFlicAt(48, 40, 24, 250));
  SaveIndexFile(report.unit.export_dir + kPathSeparator + kIndexFileName,
                {"5:0", "CenterX:0", "CenterY:9"});
  const SpriteSheet after = LoadSpriteSheet(report);
  EXPECT_EQ(after.layout.sprite_count, report.SpritesWritten());
  ASSERT_EQ(after.layout.rows.size(), 10u);
  for (const SheetRow& row : after.layout.rows) {
    EXPECT_EQ(row.frame_delay_ms, row.slot == 1 ? 40 : 120) << "sprite " << row.sprite_number;
  }
  EXPECT_TRUE(RenderSpriteSheet(after) == RenderSpriteSheet(before));
}

}  // namespace
}  // namespace orlanvex::test
