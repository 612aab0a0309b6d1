/*
 * Works out export folders from path text alone; nothing here makes a folder or looks at the disk.
 * UnitExportFolder puts a unit's name below the root through ExportFolderPath, and
 * DroppedBaseFolder gives a base that already ends with the separator ExportFolderPath needs,
 * since base and name are simply joined.
 */
#include "run/export_folder.h"

#include <filesystem>

#include "platform/file_system.h"

namespace orlanvex {

namespace {

bool IsSeparator(char c) {
  return c == '/' || c == kPathSeparator;
}

std::string WithoutTrailingSeparators(std::string name) {
  // A root such as "/" or "C:\" has no relative path, so it keeps its separator, while "out/x/"
  // becomes "out/x".
  while (name.size() > 1 && IsSeparator(name.back()) && ToFsPath(name).has_relative_path()) {
    name.pop_back();
  }
  return name;
}

}  // namespace

std::string ExportFolderPath(const std::string& base_folder, const std::string& export_name) {
  if (export_name.empty()) return base_folder;
  const std::filesystem::path name = ToFsPath(export_name);
  const std::filesystem::path full =
      name.is_absolute() ? name : ToFsPath(base_folder + export_name);
  return WithoutTrailingSeparators(FromFsPath(full.lexically_normal()));
}

std::string UnitExportFolder(const std::string& export_root, const std::string& unit_name) {
  if (unit_name.empty()) return export_root;
  std::string root = export_root;
  if (!root.empty() && !IsSeparator(root.back())) root += kPathSeparator;
  return ExportFolderPath(root, unit_name);
}

std::string DroppedBaseFolder(const std::vector<std::string>& dropped) {
  if (dropped.empty()) return {};
  std::filesystem::path first = ToFsPath(dropped.front()).lexically_normal();
  // Without this "a/b/" would give "a/b" as its own parent; with it the base is "a/".
  if (!first.has_filename()) first = first.parent_path();  // a folder given with its separator
  std::string base = FromFsPath(first.parent_path());
  if (base.empty()) return {};  // a bare name lies in the current folder
  if (!IsSeparator(base.back())) base += kPathSeparator;
  return base;
}

}  // namespace orlanvex
