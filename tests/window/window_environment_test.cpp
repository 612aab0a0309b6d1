// Where the window's run keeps temp.gif: the program folder, or the user's
// data folder when the program folder cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/window/window_environment.h"
#include "platform/file_system.h"
#include "support/temp_dir.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

TEST(WindowEnvironment, WritableProgramFolderHoldsTempGif) {
  TempDir program;
  const WindowEnvironment env =
      MakeWindowEnvironment(program.Folder(), "/nonexistent", "/usr/bin:/bin");
  EXPECT_EQ(env.run.program_folder, program.Folder());
  EXPECT_EQ(env.run.converter_folder, program.Folder());
  EXPECT_EQ(env.run.temp_folder, program.Folder());
  EXPECT_EQ(env.run.search_path, "/usr/bin:/bin");
  EXPECT_FALSE(env.temp_moved);
}

// A read-only folder where the permissions bind; root writes anywhere, so
// there a missing folder stands in for it.
TEST(WindowEnvironment, UnwritableProgramFolderSendsTempGifHome) {
  TempDir program, home;
  std::string folder = program.Folder();
  const bool as_root = geteuid() == 0;
  if (as_root) {
    folder += "missing/";
  } else {
    std::filesystem::permissions(
        program.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  const WindowEnvironment env = MakeWindowEnvironment(folder, home.path().string(), nullptr);
  if (!as_root) std::filesystem::permissions(program.path(), std::filesystem::perms::owner_all);

  EXPECT_EQ(env.run.program_folder, folder);
  EXPECT_EQ(env.run.temp_folder, home.Folder() + ".local/share/orlanvex/");
  EXPECT_TRUE(DirectoryExists(env.run.temp_folder));
  EXPECT_EQ(env.run.search_path, "");
  EXPECT_TRUE(env.temp_moved);
  EXPECT_NE(TempMovedLogLine(env.run.temp_folder).find(env.run.temp_folder), std::string::npos);
}

}  // namespace
}  // namespace orlanvex::test
