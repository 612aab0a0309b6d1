// The window's log after a run through the real ffmpeg: none of its banner,
// build configuration, stream dumps or progress lines, while the line that
// says why a file failed still stands, and the good slot gets the same frames
// line the built-in converter gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/program_folder_environment.h"
#include "support/summary_line.h"
#include "support/temp_dir.h"
#include "window/core/form_logic.h"
#include "window/core/recording_view.h"

namespace orlanvex::test {
namespace {

// What ffmpeg 5.1 writes around a conversion at its default log level.
constexpr std::string_view kNoise[] = {
    "ffmpeg version", "built with", "configuration:",   "libavutil",      "libavcodec",
    "Input #",        "Output #",   "Stream #",         "Stream mapping", "Duration:",
    "frame=",         "video:",     "colors generated",
};

TEST(FormLogicFfmpeg, LogKeepsFfmpegsReasonsAndNoneOfItsNoise) {
  TempDir program, temp, inputs;
  const std::string walk = inputs.Folder() + "walk.flc";
  const std::string eat = inputs.Folder() + "eat.flc";
  WriteFlicFile(walk, UnitFlic(40, 30, 16, /*ring_frame=*/true));
  WriteWholeFile(eat,
                 std::string(16, 'x') + " words, no FLIC header in sight " + std::string(200, 'x'));

  WindowEnvironment env =
      ProgramFolderEnvironment(program.Folder(), ConverterKind::kFfmpeg, "/usr/bin");
  RecordingView view;
  FormLogic logic(view, env);
  logic.ShowInitialState();
  PickAndConvert(logic, view, {{1, walk}, {4, eat}});

  EXPECT_TRUE(view.errors.empty()) << view.errors.front();
  const std::vector<std::string> log = LogLinesOf(view);
  std::string joined;
  for (const std::string& line : log) joined += line + "\n";
  for (std::string_view noise : kNoise) {
    EXPECT_EQ(joined.find(noise), std::string::npos) << noise << " in\n" << joined;
  }
  const auto has = [&log](const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
  };
  EXPECT_TRUE(has(eat + ": Invalid data found when processing input")) << joined;
  EXPECT_TRUE(has(FileNameOf(walk) + ": 16 frames | 16 snímků")) << joined;
  EXPECT_TRUE(has("Error !!! | Chyba !!!")) << joined;
  const std::string export_dir = program.Folder() + "Export";
  EXPECT_EQ(log.back(), SummaryText(10, export_dir));
}

}  // namespace
}  // namespace orlanvex::test
