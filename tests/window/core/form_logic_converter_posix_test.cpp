// The window's run with the default converter, auto, through FormLogic: a
// 16-bit FLC goes through ffmpeg when ffmpeg is there, and fails its slot
// alone, with where to put ffmpeg and where to get it, when it is not.
#include <gtest/gtest.h>

#include <string>

#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"
#include "window/core/form_logic.h"
#include "window/core/recording_view.h"

namespace orlanvex::test {
namespace {

// Ends each log entry with a newline, the last one too, so a search can pin the end of a line or
// run across two neighbouring entries.
std::string Log(const RecordingView& view) {
  std::string all;
  for (const std::string& lines : view.log) all += lines + "\n";
  return all;
}

// Holds plain values because both temporary folders, sprites included, are gone once
// ConvertWalkAndDeepRun returns.
struct Outcome {
  std::string log;
  bool bar_error = false;
  bool walk_written = false;
  bool run_written = false;
};

// Walk: an 8-bit FLC from our writer; Run: a 16-bit FLC; the window's
// default converter, ffmpeg looked for beside the program and on search_path.
Outcome ConvertWalkAndDeepRun(const std::string& search_path) {
  // No converter is put in the program folder, so search_path alone decides whether ffmpeg is
  // found.
  TempDir program, inputs;
  WriteFlicFile(inputs.Folder() + "walk.flc", UnitFlic(40, 30, 16));
  WriteBytes(inputs.Folder() + "run.flc", Depth16Flic(16, 8, 16));
  WindowEnvironment env = MakeWindowEnvironment(program.Folder(), "", search_path.c_str());
  EXPECT_EQ(env.run.converter, ConverterKind::kAuto) << "the window's default";
  RecordingView view;
  FormLogic logic(view, env);
  logic.ShowInitialState();
  logic.FilesGiven({inputs.Folder() + "walk.flc", inputs.Folder() + "run.flc"});
  logic.ConvertClicked();
  // ConvertClicked returns while the run is still going; the log, the bar and the sprite files may
  // be read only after this wait.
  view.WaitForRun(logic);
  // Holds for both tests: a slot that fails is reported through the log and the bar, not through
  // view.errors.
  EXPECT_TRUE(view.errors.empty());
  const std::string export_dir = program.Folder() + "Export" + kPathSeparator;
  // The last state given to the bar decides, and a bar never told anything counts as no error. The
  // sprite names tell the slots apart: 0_0.bmp comes from Walk, 5_0.bmp from Run.
  return {Log(view), !view.bar_errors.empty() && view.bar_errors.back(),
          FileExists(export_dir + "0_0.bmp"), FileExists(export_dir + "5_0.bmp")};
}

TEST(FormLogicConverter, Depth16GoesThroughFfmpegWhenItIsThere) {
  // Needs a real ffmpeg installed in one of these two folders.
  const Outcome outcome = ConvertWalkAndDeepRun("/usr/bin:/bin");
  EXPECT_TRUE(outcome.walk_written);
  EXPECT_TRUE(outcome.run_written);
  EXPECT_FALSE(outcome.bar_error);
  EXPECT_NE(outcome.log.find("run.flc: converted through ffmpeg: the built-in converter cannot "
                             "read it | převedeno přes ffmpeg: vestavěný převodník soubor "
                             "nepřečte: Unsupported colour depth 16 | Nepodporovaná barevná "
                             "hloubka 16\n"),
            std::string::npos)
      << outcome.log;
  // The fallback is chosen per file: the 8-bit walk.flc stays with the built-in converter although
  // ffmpeg is available.
  EXPECT_EQ(outcome.log.find("walk.flc: converted through ffmpeg"), std::string::npos);
  EXPECT_EQ(outcome.log.find(ConverterNotFoundLine()), std::string::npos);
  EXPECT_NE(outcome.log.find("Done. | Hotovo."), std::string::npos);
}

TEST(FormLogicConverter, WithoutFfmpegOnlyTheSlotThatNeedsItFailsAndSaysWhere) {
  // An empty folder as the whole search path hides an ffmpeg installed on the machine.
  TempDir empty;
  const Outcome outcome = ConvertWalkAndDeepRun(FromFsPath(empty.path()));
  EXPECT_TRUE(outcome.walk_written) << "the run goes on without ffmpeg";
  EXPECT_FALSE(outcome.run_written);
  EXPECT_TRUE(outcome.bar_error);
  const std::size_t failure = outcome.log.find(
      "run.flc: Unsupported colour depth 16 | Nepodporovaná barevná hloubka 16; the built-in "
      "converter cannot read it, ffmpeg may");
  ASSERT_NE(failure, std::string::npos) << outcome.log;
  const std::size_t missing = outcome.log.find(ConverterNotFoundLine() +
                                               "\nInstall the package ffmpeg (apt install ffmpeg)");
  EXPECT_GT(missing, failure) << outcome.log;
  EXPECT_NE(outcome.log.find("https://ffmpeg.org/download.html"), std::string::npos);
  EXPECT_NE(outcome.log.find("Error !!! | Chyba !!!"), std::string::npos);
  // Searching from the front and from the back gives the same position, so the line is not
  // repeated.
  EXPECT_EQ(outcome.log.find(ConverterNotFoundLine()), outcome.log.rfind(ConverterNotFoundLine()))
      << "said once, by the slot that needed it";
}

}  // namespace
}  // namespace orlanvex::test
