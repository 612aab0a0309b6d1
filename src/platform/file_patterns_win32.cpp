#include <windows.h>

#include <algorithm>

#include "platform/file_patterns.h"
#include "platform/wide_text.h"

namespace orlanvex {

namespace {

// The folder part as the user wrote it, separator included: "units\goblin\".
std::string FolderPart(const std::string& pattern) {
  const std::size_t end = pattern.find_last_of("\\/:");
  return end == std::string::npos ? "" : pattern.substr(0, end + 1);
}

}  // namespace

// Only the last part may hold wildcards, as with cmd's own "dir".
std::vector<std::string> ExpandFilePattern(const std::string& pattern) {
  const std::string folder = FolderPart(pattern);
  if (pattern.find_first_of("*?", folder.size()) == std::string::npos) return {pattern};
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Utf8ToWide(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return {pattern};
  std::vector<std::string> names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.push_back(WideToUtf8(found.cFileName));
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  if (names.empty()) return {pattern};
  std::sort(names.begin(), names.end());
  for (std::string& name : names) name = folder + name;
  return names;
}

}  // namespace orlanvex
