/*
 * Finds the file an INI value names and tells whether a path leaves a given folder. LookUpIniPath
 * walks the value part by part, asking the disk for each until one is missing. It does not refuse
 * absolute values or climbing ones: IsAbsoluteIniPath and LiesOutside are separate tests for the
 * caller to make.
 */
#include "run/ini_path.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/file_system.h"
#include "run/ascii_case.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

bool IsSlash(char c) {
  return c == '\\' || c == '/';
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Empty parts are dropped, so leading, doubled and trailing slashes vanish: "\a\\b/" gives "a" and
// "b".
std::vector<std::string> PartsOf(std::string_view value) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : value) {
    if (!IsSlash(c)) {
      part.push_back(c);
      continue;
    }
    if (!part.empty()) parts.push_back(std::move(part));
    part.clear();
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

// The entry of folder named part letter case aside, the first by name.
std::optional<std::string> EntryMatching(const fs::path& folder, const std::string& part) {
  std::vector<std::string> matches;
  std::error_code ec;
  // A folder that cannot be read sets ec and ends the loop, which counts as no match rather than
  // an error.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = FromFsPath(it->path().filename());
    if (SameIgnoringAsciiCase(name, part)) matches.push_back(name);
  }
  if (matches.empty()) return std::nullopt;
  // Directory order differs between systems; taking the smallest name makes the choice the same on
  // each run.
  return *std::min_element(matches.begin(), matches.end());
}

bool Present(const fs::path& path) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone still counts as
  // present.
  return fs::exists(fs::symlink_status(path, ec));
}

fs::path Normal(const std::string& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(ToFsPath(path), ec);
  if (ec) absolute = ToFsPath(path);
  return absolute.lexically_normal();
}

}  // namespace

bool IsAbsoluteIniPath(std::string_view value) {
  if (!value.empty() && IsSlash(value.front())) return true;
  return value.size() >= 2 && IsLetter(value[0]) && value[1] == ':';
}

std::string LookUpIniPath(const std::string& folder, std::string_view value) {
  fs::path path = ToFsPath(folder);
  bool found = true;
  for (const std::string& part : PartsOf(value)) {
    if (part == ".") continue;
    // After a missing part the disk is no longer asked, so the rest keeps the case it was written
    // in.
    if (part == ".." || !found) {
      path /= ToFsPath(part);
      continue;
    }
    const fs::path exact = path / ToFsPath(part);
    if (Present(exact)) {
      path = exact;
    } else if (const std::optional<std::string> entry = EntryMatching(path, part)) {
      path /= ToFsPath(*entry);
    } else {
      path = exact;
      found = false;
    }
  }
  return FromFsPath(path.lexically_normal());
}

namespace {

// The comparison goes by whole parts: against "/unit", "/unit/a" gives "a" and is inside, "/unit2"
// gives "../unit2" and is outside. The root itself gives "." and counts as inside. An empty result
// means no relative path exists, as between two drives, and counts as outside.
bool Climbs(const fs::path& path, const fs::path& root) {
  const fs::path relative = path.lexically_relative(root);
  return relative.empty() || *relative.begin() == "..";
}

}  // namespace

// As written, and then where its links lead: a link inside the root to a
// file or folder outside it reads from outside as surely as "..\" does.
bool LiesOutside(const std::string& path, const std::string& root) {
  if (Climbs(Normal(path), Normal(root))) return true;
  std::error_code path_ec, root_ec;
  const fs::path real = fs::weakly_canonical(ToFsPath(path), path_ec);
  const fs::path real_root = fs::weakly_canonical(ToFsPath(root), root_ec);
  return !path_ec && !root_ec && Climbs(real, real_root);
}

}  // namespace orlanvex
