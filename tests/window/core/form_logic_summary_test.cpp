// The window's log after a real run says what the command line says: the
// frames of each slot, the animation too short for its blocks, the sprites
// an earlier run left, and what was written where. Runs in the native and
// the Windows suite alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/elapsed_line.h"
#include "support/flic_writer.h"
#include "support/summary_line.h"
#include "support/temp_dir.h"
#include "window/core/form_logic.h"
#include "window/core/recording_view.h"

namespace orlanvex::test {
namespace {

TEST(FormLogicSummary, AfterARunTheLogSaysWhatTheCommandLineSays) {
  TempDir program, inputs;
  const std::string walk = inputs.Folder() + "walk.flc";
  const std::string eat = inputs.Folder() + "eat.flc";
  WriteFlicFile(walk, UnitFlic(40, 30, 16, /*ring_frame=*/true));
  WriteFlicFile(eat, UnitFlic(40, 30, 7));
  // Die 2's first sprite, from a run this one does not repeat.
  const std::string export_dir = program.Folder() + "Export";
  ASSERT_TRUE(ForceDirectories(export_dir));
  WriteWholeFile(export_dir + kPathSeparator + "60_0.bmp", "an earlier run's sprite");

  WindowEnvironment env;
  env.run.program_folder = program.Folder();
  env.run.converter = ConverterKind::kBuiltin;
  RecordingView view;
  FormLogic logic(view, env);
  logic.ShowInitialState();
  PickAndConvert(logic, view, {{1, walk}, {4, eat}});

  EXPECT_TRUE(view.errors.empty()) << view.errors.front();
  const std::vector<std::string> log = LogLinesOf(view);
  for (const std::string& frames :
       {FileNameOf(walk) + ": 16 frames | 16 snímků", FileNameOf(eat) + ": 7 frames | 7 snímků"}) {
    EXPECT_NE(std::find(log.begin(), log.end(), frames), log.end()) << frames;
  }
  // After the closing line (Error: a slot gave no sprite) and the elapsed
  // time, in the command line's order.
  ASSERT_GE(log.size(), 5u);
  const std::vector<std::string> closing(log.end() - 5, log.end());
  EXPECT_EQ(closing[0], "Error !!! | Chyba !!!");
  EXPECT_TRUE(IsElapsedLine(closing[1])) << closing[1];
  EXPECT_EQ(closing[2], eat + ": 7 frames, fewer than 8: no sprite written | " + eat +
                            ": snímků 7, méně než 8: žádný sprite nezapsán");
  EXPECT_EQ(closing[3],
            "Stale sprites left from an earlier run: 1 (\"Remove stale sprites\" removes them) | "
            "Zbylé staré sprity z dřívějšího běhu: 1 (\"Odstranit staré sprity\" je odstraní)");
  EXPECT_EQ(closing[4], SummaryText(10, export_dir));
  EXPECT_TRUE(FileExists(export_dir + kPathSeparator + "60_0.bmp")) << "the box is not checked";

  // With "Remove stale sprites" checked, the next run removes it, as --clean does.
  view.remove_stale = true;
  logic.ConvertClicked();
  view.WaitForRun(logic);
  const std::vector<std::string> again = LogLinesOf(view);
  EXPECT_EQ(again.at(again.size() - 2), "Stale sprites removed: 1 | Odstraněné staré sprity: 1");
  EXPECT_FALSE(FileExists(export_dir + kPathSeparator + "60_0.bmp"));
  EXPECT_TRUE(FileExists(export_dir + kPathSeparator + "0_0.bmp"));
}

}  // namespace
}  // namespace orlanvex::test
