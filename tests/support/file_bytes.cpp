/*
 * Gives tests the bytes and names of what lies on disk. ReadFile does the reading for
 * ReadFileBytes and FolderContents too, so a file that cannot be opened counts as empty in all
 * three. Folder listings go into sorted containers, so comparing two of them does not depend on
 * directory order.
 */
#include "support/file_bytes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file_system.h"

namespace orlanvex::test {

std::string ReadFile(const std::string& path) {
  // Binary mode keeps Windows from turning CR LF into LF.
  std::ifstream in(ToFsPath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  const std::string bytes = ReadFile(path);
  return {bytes.begin(), bytes.end()};
}

std::map<std::string, std::string> FolderContents(const std::string& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  // The iterator below would throw on a path that is no folder.
  if (!fs::is_directory(ToFsPath(folder))) return files;
  for (const auto& entry : fs::recursive_directory_iterator(ToFsPath(folder))) {
    if (!entry.is_regular_file()) continue;
    std::string name = FromFsPath(entry.path().lexically_relative(ToFsPath(folder)));
    std::replace(name.begin(), name.end(), '\\', '/');
    files[name] = ReadFile(FromFsPath(entry.path()));
  }
  return files;
}

std::set<std::string> EntryNames(const std::string& folder) {
  namespace fs = std::filesystem;
  std::set<std::string> names;
  if (!fs::is_directory(ToFsPath(folder))) return names;
  for (const auto& entry : fs::directory_iterator(ToFsPath(folder))) {
    names.insert(FromFsPath(entry.path().filename()));
  }
  return names;
}

std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Goes from the highest byte down: 78 56 34 12 gives 0x12345678. The cast keeps bytes above 127
  // from sign-extending. Four bytes must exist from at on.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

}  // namespace orlanvex::test
