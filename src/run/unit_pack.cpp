#include "run/unit_pack.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/error.h"
#include "platform/file_system.h"
#include "run/slot_file_names.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 2> kFlicExtensions = {".flc", ".fli"};

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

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

std::string JoinedNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

PackUnit UnitOf(const std::string& folder, const std::string& relative_path,
                const std::vector<std::string>& names) {
  PackUnit unit{folder, relative_path, {}, {}, {}};
  std::map<int, std::vector<std::string>> by_slot;
  for (const std::string& name : names) {
    const std::string path = folder + kPathSeparator + name;
    if (const std::optional<int> slot = SlotForFilePath(path)) {
      by_slot[*slot].push_back(path);
    } else {
      unit.unknown_files.push_back(path);
    }
  }
  for (const auto& [slot, paths] : by_slot) {
    if (paths.size() == 1) {
      unit.slot_files[slot - 1] = paths.front();
    } else {
      unit.clashes.push_back(JoinedNames(paths) + ": all named for the slot " +
                             std::string(kSlots[slot - 1].gif_name) + ", which takes one file");
    }
  }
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

}  // namespace

std::string PackUnit::Name() const {
  return relative_path.empty() ? "." : relative_path;
}

bool IsFlicFileName(const std::string& name) {
  const std::string lower = LowerCase(name);
  return std::any_of(
      kFlicExtensions.begin(), kFlicExtensions.end(),
      [&lower](std::string_view ext) { return lower.size() > ext.size() && lower.ends_with(ext); });
}

std::vector<PackUnit> FindPackUnits(const std::string& pack_folder) {
  const std::string root = PackRoot(pack_folder);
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
  std::vector<PackUnit> units;
  for (const std::string& relative : relative_folders) {
    const std::string folder = relative.empty() ? root : root + kPathSeparator + relative;
    const std::vector<std::string> names = FlicFileNamesIn(ToFsPath(folder));
    if (!names.empty()) units.push_back(UnitOf(folder, relative, names));
  }
  return units;
}

}  // namespace orlanvex
