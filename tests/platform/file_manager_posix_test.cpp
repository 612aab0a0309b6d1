// The file manager started on a folder: the folder reaches xdg-open as one
// argument whatever its name holds, no shell reads it, and an opener that is
// not there is reported, not waited for.
#include "platform/file_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

TEST(FileManager, TheFolderIsTheOpenersOneArgument) {
  TempDir bin, out;
  const std::string record = out.Folder() + "arguments";
  // Each argument on a line of its own, then a line that says it is over.
  WriteWholeFile(bin.Folder() + "xdg-open",
                 "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >'" + record +
                     ".part'\nmv '" + record + ".part' '" + record + "'\n");
  fs::permissions(bin.path() / "xdg-open", fs::perms::owner_all);
  const std::string folder = out.Folder() + "Export $(touch injected); `id` 'q' \"d\"";
  ASSERT_TRUE(ShowInFileManager(folder, "/nonexistent:" + bin.path().string()));
  for (int i = 0; i < 200 && !FileExists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  EXPECT_EQ(ReadFile(record), folder + "\n");
  EXPECT_FALSE(fs::exists(out.path() / "injected"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "injected"));
}

// Not started, and the package to install is named; with an opener there
// is nothing to install.
TEST(FileManager, NoOpenerOnTheSearchPath) {
  TempDir empty, bin;
  EXPECT_FALSE(ShowInFileManager(empty.Folder(), empty.path().string()));
  EXPECT_FALSE(ShowInFileManager(empty.Folder(), ""));
  EXPECT_NE(MissingFileManager(empty.path().string()).find("install the xdg-utils package"),
            std::string::npos);
  WriteWholeFile(bin.Folder() + "xdg-open", "#!/bin/sh\n");
  fs::permissions(bin.path() / "xdg-open", fs::perms::owner_all);
  EXPECT_EQ(MissingFileManager(empty.path().string() + ":" + bin.path().string()), "");
}

}  // namespace
}  // namespace orlanvex::test
