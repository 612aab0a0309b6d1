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

}  // namespace
}  // namespace orlanvex
