// WriteWholeFile: the target gets the new bytes whole or keeps what it had,
// and no file of the write's own is left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/error.h"
#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

// The names of the folder's direct entries, sorted because directory_iterator gives them in no set
// order and the tests compare whole lists.
std::vector<std::string> Names(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    names.push_back(FromFsPath(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WholeFileWrite, ReplacesAnEarlierFileWhole) {
  TempDir dir;
  const std::string path = dir.Folder() + "liste.txt";
  // 5000 bytes first, then 5: writing over the old file without cutting it would leave 4995 old
  // bytes at the end.
  WriteWholeFile(path, std::string(5000, 'o'));
  WriteWholeFile(path, "0:0\r\n");
  EXPECT_EQ(ReadFile(path), "0:0\r\n");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"liste.txt"});
}

TEST(WholeFileWrite, FailureNamesTheTargetAndLeavesNothingBeside) {
  TempDir dir;
  const std::string path = dir.Folder() + "0_0.bmp";
  // A folder that is not empty stands at the target's name, so a file can neither be opened there
  // nor renamed over it.
  fs::create_directories(ToFsPath(path + kPathSeparator + "inside"));
  try {
    WriteWholeFile(path, "BM");
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(
        std::string(error.what()).find("Cannot write file | Nelze zapsat soubor " + path + ": "),
        0u)
        << error.what();
  }
  // The failed write must also leave what stood at the name, down to the folder inside it.
  EXPECT_TRUE(fs::is_directory(ToFsPath(path + kPathSeparator + "inside")));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"0_0.bmp"});
}

TEST(WholeFileWrite, MissingFolderIsACreateError) {
  TempDir dir;
  const std::string path = dir.Folder() + "missing" + kPathSeparator + "0_0.bmp";
  // The inner catch checks the message and throws the error on, because EXPECT_THROW passes only
  // if an Error leaves the block. A write that raised nothing fails there too.
  EXPECT_THROW(
      {
        try {
          WriteWholeFile(path, "BM");
        } catch (const Error& error) {
          EXPECT_EQ(std::string(error.what())
                        .find("Cannot create file | Nelze vytvořit soubor " + path + ": "),
                    0u);
          throw;
        }
      },
      Error);
  // An empty list shows that the write did not make the missing folder itself.
  EXPECT_TRUE(Names(dir).empty());
}

}  // namespace
}  // namespace orlanvex::test
