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

// The unit folder is the export root's own, moved in file by file, and one
// below it, whose folders trade places where the system lets them: neither
// may leave the unit half new. A read-only sprite keeps the unit as it was;
// a held one does too where the folder cannot move (Windows), or the unit
// moves in whole and the held file waits aside (Wine) until the next run.
TEST(UnitStagingWin32, ASpriteThatCannotBeReplacedLeavesEveryEarlierFileAsItWas) {
  for (const Resisting& resisting : kResisting) {
    for (const bool below_root : {false, true}) {
      SCOPED_TRACE(std::string(resisting.name) + (below_root ? ", below the root" : ", the root"));
      test::TempDir dir;
      const std::string root = dir.Folder() + "Export";
      const std::string unit = below_root ? root + "\\unit" : root;
      ForceDirectories(unit);
      UnitStaging staging(root, unit);
      staging.Prepare();
      // The moves go in name order: four of them succeed before the resisting sprite's.
      const char* const names[] = {"0_0.bmp", "1_0.bmp", "2_0.bmp",
                                   "3_0.bmp", "4_0.bmp", "5_0.bmp"};
      for (const char* name : names) {
        WriteWholeFile(unit + "\\" + name, std::string("earlier ") + name);
        WriteWholeFile(staging.Folder() + "\\" + name, std::string("new ") + name);
      }
      const std::string resisting_path = unit + "\\4_0.bmp";
      const std::function<void()> undo = resisting.resist(Utf8ToWide(resisting_path));
      std::string error;
      try {
        staging.Commit({});
      } catch (const Error& e) {
        error = e.what();
      }
      undo();
      const bool moved_whole = error.empty() && below_root && resisting.name[0] == 'h';
      if (!moved_whole) {
        EXPECT_TRUE(
            error.starts_with("Cannot write file | Nelze zapsat soubor " + resisting_path + ": "))
            << error;
      }
      for (const char* name : names) {
        EXPECT_EQ(test::ReadFile(unit + "\\" + name),
                  std::string(moved_whole ? "new " : "earlier ") + name)
            << name;
      }
      staging.Discard();
      RecoverExport(root);
      for (const std::string& name : test::EntryNames(root)) {
        EXPECT_FALSE(name.starts_with("~orlanvex")) << "nothing left that cannot be removed";
      }
    }
  }
}

}  // namespace
}  // namespace orlanvex
