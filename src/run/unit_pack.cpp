#include "run/unit_pack.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/file_system.h"
#include "run/ascii_case.h"
#include "run/unit_folder.h"
#include "run/unit_ini.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

std::string ExportDirOf(const std::string& export_root, const std::string& relative_path) {
  if (relative_path.empty()) return export_root;
  // An empty export name leaves the root ending in its separator.
  if (!export_root.empty() && export_root.back() == kPathSeparator) {
    return export_root + relative_path;
  }
  return export_root + kPathSeparator + relative_path;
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
  if (!fs::is_directory(root_path, ec))
    throw Error(root + ": no such folder | takový adresář není");
  std::vector<std::string> relative_folders = {""};
  fs::recursive_directory_iterator it(root_path, fs::directory_options::skip_permission_denied, ec);
  if (ec) throw Error(root + ": " + ErrorText(ec));
  for (fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code status_ec;
    if (!it->is_directory(status_ec)) continue;
    relative_folders.push_back(FromFsPath(it->path().lexically_relative(root_path)));
  }
  std::sort(relative_folders.begin(), relative_folders.end());
  return relative_folders;
}

// Paths compared as the system compares them, and Windows ignores case.
std::string Comparable(const std::string& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(ToFsPath(path), ec);
  return AsciiLowerCased(FromFsPath(absolute.lexically_normal()));
}

// A folder of the pack as looked at once: its INI and its FLIC files.
struct PackFolder {
  std::string relative;
  std::string folder;
  FolderIni ini;
  std::vector<std::string> flic_names;
};

// A folder without an INI whose FLIC files some INI names all holds other
// units' files, not a unit of its own.
bool OnlyNamedFiles(const PackFolder& folder, const std::set<std::string>& named) {
  return std::all_of(folder.flic_names.begin(), folder.flic_names.end(),
                     [&](const std::string& name) {
                       return named.count(Comparable(folder.folder + kPathSeparator + name)) > 0;
                     });
}

Unit UnitOf(const PackFolder& folder, const std::string& export_root) {
  Unit unit;
  unit.name = folder.relative.empty() ? "." : folder.relative;
  unit.folder = folder.folder;
  unit.export_dir = ExportDirOf(export_root, folder.relative);
  unit.ini = folder.ini.path;
  return unit;
}

}  // namespace

std::string NoUnitsText(const std::string& pack_folder) {
  return pack_folder + ": no folder under it holds .flc or .fli files";
}

std::vector<Unit> FindPackUnits(const std::string& pack_folder, const std::string& export_root,
                                const SlotMapping& mapping) {
  const std::string root = PackRoot(pack_folder);
  std::vector<PackFolder> folders;
  for (const std::string& relative : RelativeFolders(root)) {
    const std::string folder = relative.empty() ? root : root + kPathSeparator + relative;
    folders.push_back({relative, folder, IniOfFolder(folder), FlicFileNamesIn(folder)});
  }
  // INI units first, for the files they name; the order given is restored below.
  std::map<std::size_t, Unit> units;
  std::set<std::string> named;
  for (std::size_t f = 0; f < folders.size(); ++f) {
    const PackFolder& folder = folders[f];
    if (folder.ini.path.empty() && folder.ini.problem.empty()) continue;
    Unit unit = UnitOf(folder, export_root);
    if (!folder.ini.problem.empty()) {
      unit.problems.push_back(folder.ini.problem);
    } else {
      const UnitIniFile ini = ReadUnitIni(folder.ini.path);
      for (const std::string& file : FilesNamedBy(ini.ini, folder.folder)) {
        named.insert(Comparable(file));
      }
      FillSlotsFromIni(unit, ini, mapping, root);
    }
    units.emplace(f, std::move(unit));
  }
  for (std::size_t f = 0; f < folders.size(); ++f) {
    const PackFolder& folder = folders[f];
    if (units.count(f) > 0 || folder.flic_names.empty() || OnlyNamedFiles(folder, named)) continue;
    Unit unit = UnitOf(folder, export_root);
    FillSlotsByName(unit, folder.flic_names);
    units.emplace(f, std::move(unit));
  }
  std::vector<Unit> in_order;
  for (auto& [f, unit] : units) in_order.push_back(std::move(unit));
  return in_order;
}

bool IsPackFolder(const std::string& folder) {
  if (!DirectoryExists(folder)) return false;
  const FolderIni ini = IniOfFolder(folder);
  return ini.path.empty() && ini.problem.empty() && FlicFileNamesIn(folder).empty();
}

}  // namespace orlanvex
