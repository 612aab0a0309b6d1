// Where the window's run puts the export folder and temp.gif: the program
// folder, or the user's home and data folder when the program folder cannot
// be written (an installed program).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/mounts.h"
#include "support/scoped_variable.h"
#include "support/temp_dir.h"
#include "window/core/form_logic.h"
#include "window/core/recording_view.h"
#include "window/core/window_environment.h"

namespace orlanvex::test {
namespace {

TEST(WindowEnvironment, WritableProgramFolderHoldsTheExport) {
  TempDir program;
  const WindowEnvironment env =
      MakeWindowEnvironment(program.Folder(), "/nonexistent", "/usr/bin:/bin");
  EXPECT_EQ(env.run.program_folder, program.Folder());
  EXPECT_EQ(env.run.converter_folder, program.Folder());
  EXPECT_EQ(env.run.search_path, "/usr/bin:/bin");
  EXPECT_FALSE(env.folders_moved);
}

// An installed window, root or not: the program folder is the system's, so
// nothing is written beside the program even where it could be.
TEST(WindowEnvironment, SystemProgramFolderSendsTheFilesHome) {
  TempDir home;
  const WindowEnvironment env = MakeWindowEnvironment("/usr/bin/", home.path().string(), nullptr);
  EXPECT_EQ(env.run.program_folder, home.Folder());
  EXPECT_EQ(env.run.converter_folder, "/usr/bin/");
  EXPECT_TRUE(env.folders_moved);
  EXPECT_EQ(FoldersMovedLogLine(env),
            "Program folder is a system folder: export folders go to " + home.Folder() +
                " | Adresář programu je systémový: exportní adresáře jdou do " + home.Folder());
  EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "nothing is made at home beforehand";
}

// A read-only program folder, read-only for root too.
// Walk filled with a small animation, Convert pressed in env, the run waited for.
void ConvertOneWalk(RecordingView& view, const WindowEnvironment& env) {
  TempDir inputs;
  WriteFlicFile(inputs.Folder() + "walk.flc", UnitFlic(40, 30, 8));
  FormLogic logic(view, env);
  logic.ShowInitialState();
  logic.FilesGiven({inputs.Folder() + "walk.flc"});
  logic.ConvertClicked();
  view.WaitForRun(logic);
}

class ReadOnlyProgramFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(read_only.Refusal(), "") << "no read-only folder: root without CAP_SYS_ADMIN can "
                                          "neither mount nor be stopped by permissions";
  }
  TempDir program, home;
  ReadOnlyFolder read_only{program.Folder()};
  std::string folder = program.Folder();
};

TEST_F(ReadOnlyProgramFolder, ExportGoesHome) {
  const WindowEnvironment env = MakeWindowEnvironment(folder, home.path().string(), nullptr);
  EXPECT_EQ(env.run.program_folder, home.Folder());
  EXPECT_EQ(env.run.converter_folder, folder);  // the converter is still looked for beside it
  EXPECT_EQ(env.run.search_path, "");
  EXPECT_TRUE(env.folders_moved);
  EXPECT_EQ(FoldersMovedLogLine(env),
            "Program folder is read-only: export folders go to " + home.Folder() +
                " | Adresář programu je jen pro čtení: exportní adresáře jdou do " + home.Folder());
}

// The home folder (HOME, USERPROFILE) empty, missing or a file: no home to
// go to, so the run stays with the program folder, whose refusal the run
// then names; a missing home is not made.
TEST_F(ReadOnlyProgramFolder, HomeEmptyMissingOrAFile) {
  const std::string file = home.Folder() + "a_file";
  WriteWholeFile(file, "mine");
  const std::string missing = home.Folder() + "gone";
  struct Case {
    std::string home;
    bool moved;
    std::string program_folder;
  };
  const Case cases[] = {
      {"", false, folder},
      {missing, false, folder},
      {file, false, folder},
      {home.path().string(), true, home.Folder()},
  };
  for (const Case& c : cases) {
    const WindowEnvironment env = MakeWindowEnvironment(folder, c.home, "/usr/bin:/bin");
    EXPECT_EQ(env.folders_moved, c.moved) << c.home;
    EXPECT_EQ(env.run.program_folder, c.program_folder) << c.home;
  }
  EXPECT_FALSE(std::filesystem::exists(missing)) << "a missing home is not made";
  const WindowEnvironment env = MakeWindowEnvironment(folder, file, "/usr/bin:/bin");
  RecordingView view;
  ConvertOneWalk(view, env);
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find(folder + "Export"), std::string::npos) << view.errors[0];
  EXPECT_EQ(ReadFile(file), "mine");
}

// A whole run in that environment, with the real converter from PATH: the
// sprites land in the home folder, temp.gif in the run's private folder,
// which is gone again.
TEST_F(ReadOnlyProgramFolder, RunWritesIntoTheHomeFolder) {
  TempDir temp;
  const ScopedVariable tmpdir("TMPDIR", temp.Folder());
  const WindowEnvironment env =
      MakeWindowEnvironment(folder, home.path().string(), "/usr/bin:/bin");
  RecordingView view;
  ConvertOneWalk(view, env);
  EXPECT_TRUE(view.errors.empty());
  EXPECT_NE(LogLinesOf(view).back().find("Sprites written: 5 in " + home.Folder() + "Export"),
            std::string::npos);
  for (const char* name : {"liste.txt", "0_0.bmp", "4_0.bmp"}) {
    EXPECT_TRUE(FileExists(home.Folder() + "Export/" + name)) << name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
  EXPECT_FALSE(DirectoryExists(program.Folder() + "Export"));
}

}  // namespace
}  // namespace orlanvex::test
