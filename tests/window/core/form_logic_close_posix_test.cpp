// Closing the window during a run, through FormLogic: the close waits, the
// run is stopped, its converter with it, and the window closes once the run
// has ended, with no error and no closing lines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/program_folder_environment.h"
#include "support/temp_dir.h"
#include "window/core/form_logic.h"
#include "window/core/recording_view.h"

namespace orlanvex::test {
namespace {

TEST(FormLogicClose, ClosingDuringARunStopsItAndClosesOnceItHasEnded) {
  TempDir program;
  const std::string converter = program.Folder() + ConverterFileName();
  std::filesystem::copy_file(std::string(ORLANVEX_FAKE_CONVERTERS) + "/never_ends", converter);
  ASSERT_EQ(chmod(converter.c_str(), 0755), 0);
  WriteFlicFile(program.Folder() + "walk.flc", UnitFlic(40, 30, 8));
  WindowEnvironment env = ProgramFolderEnvironment(program.Folder(), ConverterKind::kFfmpeg);
  RecordingView view;
  FormLogic logic(view, env);
  logic.ShowInitialState();
  logic.FilesGiven({program.Folder() + "walk.flc"});
  logic.ConvertClicked();
  ASSERT_TRUE(logic.Running());
  logic.ConvertClicked();  // a second press during the run starts nothing
  EXPECT_FALSE(logic.CloseRequested()) << "the run holds the window";
  EXPECT_FALSE(view.closed);
  view.WaitForRun(logic);
  EXPECT_TRUE(view.closed);
  EXPECT_TRUE(view.errors.empty()) << view.errors.front();
  EXPECT_EQ(view.commands, (std::vector<bool>{false, true}));
  for (const std::string& line : LogLinesOf(view)) EXPECT_NE(line, "Done. | Hotovo.");
  EXPECT_FALSE(FileExists(program.Folder() + "Export/liste.txt"));
  EXPECT_TRUE(logic.CloseRequested()) << "no run now: close at once";
}

}  // namespace
}  // namespace orlanvex::test
