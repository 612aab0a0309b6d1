#include "run/export_lock.h"

#include <optional>

#include "platform/cannot_text.h"
#include "platform/file_system.h"
#include "run/unit_staging.h"

namespace orlanvex {

namespace {

// Only a folder that stands can be locked, so the root is made first (never
// through a link, which would make it where the link leads); everything
// else waits for the lock, so that a second run writes nothing.
FolderLock LockOf(const std::string& export_root) {
  RefuseLinkedFolder(export_root);
  MakeFolder(export_root);
  try {
    return FolderLock(export_root);
  } catch (const FolderHeld&) {
    throw Error(ExportHeldText(export_root));
  } catch (const Error& error) {
    throw Error(CannotText(Cannot::kWriteIntoFolder, export_root, error.what()));
  }
}

}  // namespace

std::string ExportHeldText(const std::string& export_root) {
  return CannotText(Cannot::kWriteIntoFolder, export_root,
                    "another Orlanvex run is writing here | jiný převod Orlanvexu sem právě "
                    "zapisuje");
}

ExportLock::ExportLock(const std::string& export_root) : lock_(LockOf(export_root)) {
  if (const std::optional<std::string> refusal = WriteRefusal(export_root)) {
    throw Error(CannotText(Cannot::kWriteIntoFolder, export_root, *refusal));
  }
  RecoverExport(export_root);
}

}  // namespace orlanvex
