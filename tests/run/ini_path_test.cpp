// INI values as paths: refused when absolute, found letter case aside part
// by part, and told apart when they climb out of a folder.
#include "run/ini_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

namespace fs = std::filesystem;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

TEST(IsAbsoluteIniPath, EveryWayOffTheUnitsFolders) {
  const std::pair<const char*, bool> cases[] = {
      {"C:\\Civ3\\Art\\x.flc", true},
      {"c:x.flc", true},
      {"\\\\server\\share\\x.flc", true},
      {"\\Art\\x.flc", true},
      {"/usr/x.flc", true},
      {"ArcherRun.flc", false},
      {"Anims\\X.flc", false},
      {"..\\Shared\\x.flc", false},
      {"1:x.flc", false},
      {"", false},
  };
  for (const auto& [value, absolute] : cases)
    EXPECT_EQ(IsAbsoluteIniPath(value), absolute) << value;
}

class IniPathLookUp : public testing::Test {
 protected:
  void SetUp() override {
    pack_ = dir_.Folder() + "Pack";
    for (const char* file :
         {"Archer/ArcherRun.flc", "Archer/Anims/Fidget.FLC", "Shared/Common Death.flc"}) {
      fs::create_directories(ToFsPath(pack_ + "/" + file).parent_path());
      WriteWholeFile(pack_ + "/" + file, "x");
    }
    archer_ = pack_ + "/Archer";
  }
  std::string Native(const std::string& path) {
    return FromFsPath(ToFsPath(path).lexically_normal());
  }

  test::TempDir dir_;
  std::string pack_, archer_;
};

TEST_F(IniPathLookUp, EachPartLetterCaseAside) {
  const std::pair<const char*, std::string> cases[] = {
      {"ArcherRun.flc", archer_ + "/ArcherRun.flc"},
      {"archerrun.FLC", archer_ + "/ArcherRun.flc"},
      {"ANIMS\\fidget.flc", archer_ + "/Anims/Fidget.FLC"},
      {"anims/Fidget.flc", archer_ + "/Anims/Fidget.FLC"},
      {"..\\shared\\COMMON DEATH.flc", pack_ + "/Shared/Common Death.flc"},
      {".\\Anims\\\\Fidget.flc", archer_ + "/Anims/Fidget.FLC"},
      // Once a part is missing, the rest as written: the message names it.
      {"Nowhere\\ArcherRun.flc", archer_ + "/Nowhere/ArcherRun.flc"},
      {"Anims\\Gone.flc", archer_ + "/Anims/Gone.flc"},
  };
  // Where letter case tells files apart the disk's spelling comes back;
  // where it does not, the INI's spelling already opens the file.
  for (const auto& [value, expected] : cases) {
    const std::string found = LookUpIniPath(archer_, value);
    EXPECT_TRUE(SameIgnoringCase(found, Native(expected))) << value << ": " << found;
    EXPECT_EQ(fs::exists(ToFsPath(found)), fs::exists(ToFsPath(expected))) << value;
  }
}

TEST_F(IniPathLookUp, OutsideTheRoot) {
  EXPECT_FALSE(LiesOutside(pack_ + "/Shared/Common Death.flc", pack_));
  EXPECT_TRUE(LiesOutside(pack_ + "/Shared/Common Death.flc", archer_));
  EXPECT_FALSE(LiesOutside(archer_ + "/Anims/../ArcherRun.flc", archer_));
  EXPECT_TRUE(LiesOutside(archer_ + "/../../x.flc", pack_));
  EXPECT_TRUE(LiesOutside(pack_ + "Sibling/x.flc", pack_));  // a name that only starts alike
}

}  // namespace
}  // namespace orlanvex
