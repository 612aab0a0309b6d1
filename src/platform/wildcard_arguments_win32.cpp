/*
 * Puts the names of matching files in place of wildcard arguments. ExpandWildcards lets IsPattern
 * pick the arguments and Matches search the disk for them. Both rely on FolderPartOf, one to look
 * at the last part alone, the other to put back the folder that the search results lack.
 */
#include <windows.h>

#include <algorithm>
#include <string_view>

#include "platform/wide_text.h"
#include "platform/wildcard_arguments.h"

namespace orlanvex {

namespace {

// The folder part as typed, up to and with the last separator.
std::string FolderPartOf(const std::string& pattern) {
  const std::size_t last = pattern.find_last_of("\\/:");
  return last == std::string::npos ? std::string() : pattern.substr(0, last + 1);
}

bool IsPattern(const std::string& argument) {
  if (argument.empty() || argument.front() == '-') return false;
  const std::string_view name = std::string_view(argument).substr(FolderPartOf(argument).size());
  return name.find_first_of("*?") != std::string_view::npos;
}

// The files (not folders) the pattern matches, in name order.
std::vector<std::string> Matches(const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(Utf8ToWide(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.push_back(WideToUtf8(found.cFileName));
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // The search returns names in the file system's order. This sort compares bytes, so "B.flc"
  // comes before "a.flc".
  std::sort(names.begin(), names.end());
  const std::string folder = FolderPartOf(pattern);
  for (std::string& name : names) name.insert(0, folder);
  return names;
}

}  // namespace

std::vector<std::string> ExpandWildcards(std::vector<std::string> arguments) {
  std::vector<std::string> expanded;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::vector<std::string> files;
    if (i > 0 && IsPattern(arguments[i])) files = Matches(arguments[i]);
    // Empty for a plain argument and for a pattern without matches alike, so either is kept as
    // typed.
    if (files.empty()) {
      expanded.push_back(std::move(arguments[i]));
    } else {
      expanded.insert(expanded.end(), files.begin(), files.end());
    }
  }
  return expanded;
}

}  // namespace orlanvex
