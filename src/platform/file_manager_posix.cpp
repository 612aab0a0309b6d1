#include "platform/file_manager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "platform/executable_file.h"

namespace orlanvex {

namespace {

constexpr const char* kOpener = "xdg-open";
constexpr int kExecFailed = 127;

std::optional<std::string> FindOpener(const std::string& search_path) {
  std::size_t start = 0;
  while (start <= search_path.size()) {
    std::size_t end = search_path.find(kSearchPathSeparator, start);
    if (end == std::string::npos) end = search_path.size();
    const std::string folder = search_path.substr(start, end - start);
    if (!folder.empty()) {
      const std::string program = folder + "/" + kOpener;
      if (IsExecutableFile(program)) return program;
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

std::string MissingFileManager(const std::string& search_path) {
  if (FindOpener(search_path)) return {};
  return "xdg-open is not installed; install the xdg-utils package | xdg-open není "
         "nainstalován; nainstalujte balík xdg-utils";
}

// The opener is started from a child that exits at once, so that it is no
// child of ours to reap and lives on as long as it needs. Everything the
// children use is made before the first fork.
bool ShowInFileManager(const std::string& folder, const std::string& search_path) {
  const std::optional<std::string> opener = FindOpener(search_path);
  if (!opener) return false;
  std::string name = kOpener;
  std::string argument = folder;
  std::vector<char*> argv = {name.data(), argument.data(), nullptr};
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      setsid();
      execv(opener->c_str(), argv.data());
      _exit(kExecFailed);
    }
    _exit(grandchild < 0 ? kExecFailed : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace orlanvex
