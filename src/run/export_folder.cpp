/*
 * Joins the export name to its base folder, normalizes the path as text and trims its end, without
 * asking the disk.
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
  // Normalizing keeps a final separator, so "x/" is cut to "x" here; a bare root has no relative
  // path and stays whole.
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

}  // namespace orlanvex
