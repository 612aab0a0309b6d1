#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/error.h"

namespace orlanvex {

namespace fs = std::filesystem;

fs::path ToFsPath(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FromFsPath(const fs::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(ToFsPath(path), ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(ToFsPath(path), ec);
}

bool ForceDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(ToFsPath(path), ec);
  return DirectoryExists(path);
}

bool DeleteFileAt(const std::string& path) {
  std::error_code ec;
  return fs::remove(ToFsPath(path), ec);
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
  std::error_code ec;
  return fs::copy_file(ToFsPath(from), ToFsPath(to), fs::copy_options::overwrite_existing, ec);
}

namespace {

// Binary, so no line end is changed and nothing is put in front; on Windows
// through the UTF-16 name, since fopen would read the path as ANSI text.
std::FILE* OpenForWriting(const std::string& path) {
#ifdef _WIN32
  return _wfopen(ToFsPath(path).c_str(), L"wb");
#else
  return std::fopen(path.c_str(), "wb");
#endif
}

}  // namespace

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = OpenForWriting(path);
  if (file == nullptr) {
    throw Error("Cannot create file " + path + ": " + std::strerror(errno));
  }
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  const int write_errno = errno;
  const bool closed = std::fclose(file) == 0;
  if (written != bytes.size() || !closed) {
    throw Error("Cannot write file " + path + ": " +
                std::strerror(written != bytes.size() ? write_errno : errno));
  }
}

}  // namespace orlanvex
