// On a system where letter case tells files apart, the part as written wins
// over one that only matches it letter case aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "run/ini_path.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

TEST(LookUpIniPath, TheExactNameFirstThenTheFirstByName) {
  test::TempDir dir;
  for (const char* name : {"run.flc", "RUN.flc", "Run.FLC"})
    WriteWholeFile(dir.Folder() + name, "x");
  const std::string folder = dir.Folder() + ".";
  EXPECT_EQ(LookUpIniPath(folder, "run.flc"), dir.Folder() + "run.flc");
  EXPECT_EQ(LookUpIniPath(folder, "Run.FLC"), dir.Folder() + "Run.FLC");
  EXPECT_EQ(LookUpIniPath(folder, "rUN.flc"), dir.Folder() + "RUN.flc");
  std::filesystem::create_directories(ToFsPath(dir.Folder() + "Anims"));
  WriteWholeFile(dir.Folder() + "Anims/Fidget.FLC", "x");
  EXPECT_EQ(LookUpIniPath(folder, "ANIMS\\fidget.flc"), dir.Folder() + "Anims/Fidget.FLC");
}

// A link in the pack to a file elsewhere, or to a folder above the pack,
// reads from outside it: flagged by where it leads. A link within the pack,
// and a pack folder reached through a link, are not.
TEST(LiesOutside, ByWhereLinksLead) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const std::string pack = dir.Folder() + "Mod";
  fs::create_directories(ToFsPath(pack + "/Orc"));
  WriteWholeFile(dir.Folder() + "secret.txt", "x");
  WriteWholeFile(pack + "/Orc/walk.flc", "x");
  fs::create_symlink(ToFsPath(dir.Folder() + "secret.txt"), ToFsPath(pack + "/Orc/run.flc"));
  fs::create_directory_symlink(dir.path(), ToFsPath(pack + "/Orc/Up"));
  fs::create_symlink(ToFsPath(pack + "/Orc/walk.flc"), ToFsPath(pack + "/Orc/idle.flc"));
  fs::create_directory_symlink(ToFsPath(pack), ToFsPath(dir.Folder() + "ModLink"));
  EXPECT_TRUE(LiesOutside(pack + "/Orc/run.flc", pack));
  EXPECT_TRUE(LiesOutside(pack + "/Orc/Up/secret.txt", pack));
  EXPECT_FALSE(LiesOutside(pack + "/Orc/idle.flc", pack));
  EXPECT_FALSE(LiesOutside(dir.Folder() + "ModLink/Orc/walk.flc", dir.Folder() + "ModLink"));
}

}  // namespace
}  // namespace orlanvex
