// Files made new on Windows: the folder parts of a path are Windows' own
// (letter case aside, either slash, any letters), and a name that stands is
// never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/new_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
  const char* label;
  std::string folder;  // made in the test's folder
  std::string asked;   // the folder as the path to the new file names it
};

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(FromFsPath(entry.path().filename()));
  }
  return names;
}

TEST(NewFileWin32, TheFileLandsInTheFolderThePathNamesWindowsWise) {
  const std::vector<FolderCase> cases = {
      {"same letter case", "Sprites", "Sprites\\"},
      {"other letter case", "Sprites", "SPRITES\\"},
      {"forward slash", "Sprites", "sprites/"},
      {"not plain ASCII", "Jednotky \xc4\x8d", "JEDNOTKY \xc4\x8c\\"},
      {"two levels", "Mod\\Unit", "mod\\UNIT\\"},
  };
  for (const FolderCase& row : cases) {
    SCOPED_TRACE(row.label);
    TempDir dir;
    MakeFolder(dir.Folder() + row.folder);
    const std::string asked = dir.Folder() + row.asked + "0_0.bmp";
    const NewFileOutcome made = CreateNewFile(asked, "BM sprite");
    EXPECT_TRUE(made.created);
    EXPECT_FALSE(made.error);
    EXPECT_EQ(ReadFile(dir.Folder() + row.folder + "\\0_0.bmp"), "BM sprite");
    EXPECT_EQ(Entries(dir.path()).size(), 1u) << "no second folder";
    const NewFileOutcome again = CreateNewFile(asked, "BM other");
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.error, std::errc::file_exists);
    EXPECT_EQ(ReadFile(dir.Folder() + row.folder + "\\0_0.bmp"), "BM sprite");
  }
}

}  // namespace
}  // namespace orlanvex::test
