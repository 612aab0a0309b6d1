// A staged unit moved into place on Windows, where another program (an
// image viewer, say) may hold one of the unit's earlier sprites open so that
// it can be neither replaced nor renamed: the unit moves whole or not at all.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "run/unit_staging.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

TEST(UnitStagingWin32, ASpriteHeldOpenLeavesEveryEarlierFileAsItWas) {
  test::TempDir dir;
  const std::string unit = dir.Folder() + "unit";
  PrepareStaging(unit);
  // The moves go in name order: four of them succeed before the held sprite's.
  const char* const names[] = {"0_0.bmp", "1_0.bmp", "2_0.bmp", "3_0.bmp", "4_0.bmp", "liste.txt"};
  for (const char* name : names) {
    WriteWholeFile(unit + "\\" + name, std::string("earlier ") + name);
    WriteWholeFile(StagingFolderOf(unit) + "\\" + name, std::string("new ") + name);
  }
  const std::string held_path = unit + "\\4_0.bmp";
  HANDLE held = CreateFileW(Utf8ToWide(held_path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::string error;
  try {
    CommitStaging(unit);
  } catch (const Error& e) {
    error = e.what();
  }
  CloseHandle(held);
  EXPECT_TRUE(error.starts_with("Cannot write file " + held_path + ": ")) << error;
  for (const char* name : names) {
    EXPECT_EQ(test::ReadFile(unit + "\\" + name), std::string("earlier ") + name) << name;
  }
}

}  // namespace
}  // namespace orlanvex
