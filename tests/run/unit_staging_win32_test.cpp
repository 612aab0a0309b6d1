// A staged unit moved into place on Windows, where one of the unit's earlier
// sprites may refuse to be replaced: another program (an image viewer, say)
// holds it open, or it is read-only. The unit moves whole or not at all, and
// a read-only sprite is refused as replacing it straight away would be.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "run/unit_staging.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

struct Resisting {
  const char* name;
  // Makes the file resist; what it gives back undoes that.
  std::function<std::function<void()>(const std::wstring& path)> resist;
};

const Resisting kResisting[] = {
    {"held open",
     [](const std::wstring& path) -> std::function<void()> {
       HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
       EXPECT_NE(held, INVALID_HANDLE_VALUE);
       return [held] { CloseHandle(held); };
     }},
    {"read-only",
     [](const std::wstring& path) -> std::function<void()> {
       EXPECT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
       return [path] { SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL); };
     }},
};

TEST(UnitStagingWin32, ASpriteThatCannotBeReplacedLeavesEveryEarlierFileAsItWas) {
  for (const Resisting& resisting : kResisting) {
    SCOPED_TRACE(resisting.name);
    test::TempDir dir;
    const std::string unit = dir.Folder() + "unit";
    PrepareStaging(unit);
    // The moves go in name order: four of them succeed before the resisting sprite's.
    const char* const names[] = {"0_0.bmp", "1_0.bmp", "2_0.bmp", "3_0.bmp", "4_0.bmp", "5_0.bmp"};
    for (const char* name : names) {
      WriteWholeFile(unit + "\\" + name, std::string("earlier ") + name);
      WriteWholeFile(StagingFolderOf(unit) + "\\" + name, std::string("new ") + name);
    }
    const std::string resisting_path = unit + "\\4_0.bmp";
    const std::function<void()> undo = resisting.resist(Utf8ToWide(resisting_path));
    std::string error;
    try {
      CommitStaging(unit);
    } catch (const Error& e) {
      error = e.what();
    }
    undo();
    EXPECT_TRUE(error.starts_with("Cannot write file " + resisting_path + ": ")) << error;
    for (const char* name : names) {
      EXPECT_EQ(test::ReadFile(unit + "\\" + name), std::string("earlier ") + name) << name;
    }
    DiscardStaging(unit);
    EXPECT_FALSE(DirectoryExists(StagingFolderOf(unit))) << "nothing left that cannot be removed";
  }
}

}  // namespace
}  // namespace orlanvex
