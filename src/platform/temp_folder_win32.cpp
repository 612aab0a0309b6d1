/*
 * Creates a randomly named folder in the system's temporary folder. CreateDirectoryW tests and
 * claims a name in one step, so two programs that draw the same name cannot both get it; the later
 * one draws again.
 */
#include <windows.h>

#include <filesystem>
#include <random>
#include <system_error>

#include "platform/cannot_text.h"
#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/file_system.h"
#include "platform/temp_folder.h"
#include "platform/wide_text.h"
#include "platform/windows_error_text.h"

namespace orlanvex {

namespace {

// CreateDirectoryW fails on a name that exists, so a taken name is simply
// drawn again; this many tries only fail when something is badly wrong.
constexpr int kTries = 100;
constexpr int kSuffixLength = 8;

std::string RandomSuffix(std::mt19937& random) {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // Both bounds are inclusive: the array is 36 characters and a terminating zero, 37 bytes, so the
  // last index drawn is 35.
  std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
  std::string suffix;
  for (int i = 0; i < kSuffixLength; ++i) suffix += kLetters[pick(random)];
  return suffix;
}

}  // namespace

std::string MakePrivateTempFolder(const std::string& name_prefix) {
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) {
    throw Error("The temporary folder is unknown | Dočasný adresář není znám: " + ErrorText(ec));
  }
  std::random_device seed;
  std::mt19937 random(seed());
  // Starting out as a taken name lets the loop run the first time. Any other error ends it at
  // once, and the last error is the one reported.
  DWORD error = ERROR_ALREADY_EXISTS;
  for (int i = 0; i < kTries && error == ERROR_ALREADY_EXISTS; ++i) {
    const std::string folder = FromFsPath(temp / ToFsPath(name_prefix + RandomSuffix(random)));
    if (CreateDirectoryW(Utf8ToWide(folder).c_str(), nullptr)) return folder;
    error = GetLastError();
  }
  throw Error(CannotText(Cannot::kCreateTempFolderIn, FromFsPath(temp), WindowsErrorText(error)));
}

}  // namespace orlanvex
