// The folder lock: one holder at a time, free again once the holder goes.
// Another process's hold is the run's two-runs test; here two opens in one
// process meet the same rule, since the lock belongs to each open.
#include <gtest/gtest.h>

#include <optional>

#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

TEST(FolderLock, HeldFolderRefusesASecondHolderUntilReleased) {
  TempDir dir;
  const std::string folder = FromFsPath(dir.path());
  std::optional<FolderLock> first(std::in_place, folder);
  EXPECT_THROW(FolderLock second(folder), FolderHeld);
  first.reset();
  EXPECT_NO_THROW(FolderLock again(folder));
}

TEST(FolderLock, MissingFolderIsAnErrorNotAHold) {
  TempDir dir;
  try {
    FolderLock lock(dir.Folder() + "missing");
    ADD_FAILURE() << "no error";
  } catch (const FolderHeld&) {
    ADD_FAILURE() << "a missing folder is held by no one";
  } catch (const Error& error) {
    EXPECT_FALSE(std::string(error.what()).empty());
  }
}

}  // namespace
}  // namespace orlanvex::test
