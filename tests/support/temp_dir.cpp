#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/file_system.h"

namespace orlanvex::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orlanvex-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Folder() const { return path_.string() + kPathSeparator; }

}  // namespace orlanvex::test
