// Files made new: what stands at the name is never written or replaced, a
// made file holds the bytes whole, and names of the run's own never repeat.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/new_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

TEST(NewFile, MakesANewFileAndNeverTouchesOneThatStands) {
  TempDir dir;
  const std::string path = dir.Folder() + "0_0.bmp";
  // The text is longer than a stdio buffer, so a file that lost its tail on close would fail the
  // comparison below.
  const std::string bytes(70000, 'b');  // more than one stdio buffer
  const NewFileOutcome made = CreateNewFile(path, bytes);
  EXPECT_TRUE(made.created);
  EXPECT_FALSE(made.error);
  EXPECT_EQ(ReadFile(path), bytes);
  // The second call offers different bytes, so the last read would show it if they had replaced or
  // been added to the first ones.
  const NewFileOutcome again = CreateNewFile(path, "BM");
  EXPECT_FALSE(again.created);
  EXPECT_EQ(again.error, std::errc::file_exists);
  EXPECT_EQ(ReadFile(path), bytes);
}

TEST(NewFile, RaisesNamingTheFileAndItsReason) {
  TempDir dir;
  // The folder "missing" is never made, so the file cannot be created in it.
  const std::string path = dir.Folder() + "missing" + kPathSeparator + "liste.txt";
  try {
    WriteNewFile(path, "0:0\r\n");
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The system's reason after the colon is left open, since its words differ between platforms.
    EXPECT_EQ(std::string(error.what())
                  .rfind("Cannot create file | Nelze vytvořit soubor " + path + ": ", 0),
              0u)
        << error.what();
  }
}

TEST(NewFile, UniqueNamesDifferAndKeepTheirStem) {
  std::set<std::string> names;
  for (int i = 0; i < 100; ++i) {
    const std::string name = UniqueName("liste.txt");
    EXPECT_EQ(name.rfind("liste.txt.", 0), 0u) << name;
    // The stem with its dot is 10 characters and the unique part 16, so each name here has 26.
    EXPECT_EQ(name.size(), std::string("liste.txt.").size() + 16) << name;
    names.insert(name);
  }
  // The set drops duplicates, so one repeated name would leave 99.
  EXPECT_EQ(names.size(), 100u);
}

TEST(NewFile, HardLinkGivesTheSameBytesASecondName) {
  TempDir dir;
  WriteNewFile(dir.Folder() + "notes.txt", "mine");
  EXPECT_FALSE(HardLinkFile(dir.Folder() + "notes.txt", dir.Folder() + "again.txt"));
  EXPECT_EQ(ReadFile(dir.Folder() + "again.txt"), "mine");
  // A true result reports failure: again.txt already stands from the first call, and a hard link
  // does not replace an existing name.
  EXPECT_TRUE(HardLinkFile(dir.Folder() + "notes.txt", dir.Folder() + "again.txt"));
  EXPECT_FALSE(IsLink(dir.Folder() + "again.txt")) << "a hard link is a file like any other";
}

}  // namespace
}  // namespace orlanvex::test
