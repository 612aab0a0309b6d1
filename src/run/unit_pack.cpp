#include "run/unit_pack.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "convert/joined_text.h"
#include "convert/slot_flic.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "run/slot_file_names.h"
#include "run/slot_table.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

// The FLIC files directly in folder, by name.
std::vector<std::string> FlicFileNamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code status_ec;
    if (!it->is_regular_file(status_ec)) continue;
    const std::string name = FromFsPath(it->path().filename());
    if (IsFlicFileName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ExportDirOf(const std::string& export_root, const std::string& relative_path) {
  if (relative_path.empty()) return export_root;
  // An empty export name leaves the root ending in its separator.
  if (!export_root.empty() && export_root.back() == kPathSeparator) {
    return export_root + relative_path;
  }
  return export_root + kPathSeparator + relative_path;
}

// The slots the names fill, a problem for each slot named twice, and the
// files whose names fit no slot.
void FillSlotsByName(Unit& unit, const std::vector<std::string>& names) {
  std::map<int, std::vector<std::string>> by_slot;
  for (const std::string& name : names) {
    const std::string path = unit.folder + kPathSeparator + name;
    if (const std::optional<int> slot = SlotForFilePath(path)) {
      by_slot[*slot].push_back(path);
    } else {
      unit.skipped_files.push_back(path);
    }
  }
  for (const auto& [slot, paths] : by_slot) {
    if (paths.size() == 1) {
      unit.filled.push_back({slot, paths.front(), SlotSource::kNameRule});
    } else {
      unit.problems.push_back(JoinedText(paths, ", ") + ": all named for the slot " +
                              std::string(kSlots[slot - 1].gif_name) + ", which takes one file");
    }
  }
}

// Looked at before any work, so that a unit never half converts for a file
// that was never there to read.
void NoteUnreadableFiles(Unit& unit) {
  for (const UnitSlot& slot : unit.filled) {
    if (const std::optional<std::string> problem = FlicFileUnreadable(slot.file)) {
      unit.problems.push_back(*problem);
    }
  }
  if (unit.filled.empty() && unit.problems.empty()) {
    unit.problems.push_back(unit.folder + ": no file named for a slot");
  }
}

Unit UnitOf(const std::string& folder, const std::string& relative_path,
            const std::vector<std::string>& names, const std::string& export_root) {
  Unit unit;
  unit.name = relative_path.empty() ? "." : relative_path;
  unit.folder = folder;
  unit.export_dir = ExportDirOf(export_root, relative_path);
  FillSlotsByName(unit, names);
  NoteUnreadableFiles(unit);
  return unit;
}

// The pack folder's own path, without a separator at its end.
std::string PackRoot(const std::string& pack_folder) {
  std::string root = pack_folder;
  while (root.size() > 1 && (root.back() == '/' || root.back() == kPathSeparator) &&
         ToFsPath(root).has_relative_path()) {
    root.pop_back();
  }
  return root;
}

// Every folder under root, root itself first as "", by path.
std::vector<std::string> RelativeFolders(const std::string& root) {
  const fs::path root_path = ToFsPath(root);
  std::error_code ec;
  if (!fs::is_directory(root_path, ec)) throw Error(root + ": no such folder");
  std::vector<std::string> relative_folders = {""};
  fs::recursive_directory_iterator it(root_path, fs::directory_options::skip_permission_denied, ec);
  if (ec) throw Error(root + ": " + ec.message());
  for (fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code status_ec;
    if (!it->is_directory(status_ec)) continue;
    relative_folders.push_back(FromFsPath(it->path().lexically_relative(root_path)));
  }
  std::sort(relative_folders.begin(), relative_folders.end());
  return relative_folders;
}

}  // namespace

std::vector<Unit> FindPackUnits(const std::string& pack_folder, const std::string& export_root) {
  const std::string root = PackRoot(pack_folder);
  std::vector<Unit> units;
  for (const std::string& relative : RelativeFolders(root)) {
    const std::string folder = relative.empty() ? root : root + kPathSeparator + relative;
    const std::vector<std::string> names = FlicFileNamesIn(ToFsPath(folder));
    if (!names.empty()) units.push_back(UnitOf(folder, relative, names, export_root));
  }
  return units;
}

}  // namespace orlanvex
