// The one write probe behind the run's export folder check and the window's
// choice of where to write: a folder takes files or it does not, and the
// probe leaves nothing behind either way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

TEST(WriteProbe, TellsAFolderThatTakesFilesFromOneThatDoesNot) {
  TempDir base;
  const std::string folder = FromFsPath(base.path());
  WriteWholeFile(base.Folder() + "file.txt", "mine");
  const std::pair<std::string, bool> cases[] = {
      {folder, true},
      {base.Folder(), true},  // with its trailing separator
      {base.Folder() + "missing", false},
      {base.Folder() + "file.txt", false},
  };
  for (const auto& [path, writable] : cases) {
    EXPECT_EQ(FolderWritable(path), writable) << path;
    EXPECT_EQ(WriteRefusal(path).has_value(), !writable) << path;
  }
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(base.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1u) << "only file.txt; no probe left";
}

}  // namespace
}  // namespace orlanvex::test
