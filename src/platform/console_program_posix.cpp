#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/console_program.h"

namespace orlanvex {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

std::optional<std::string> EnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool IsTerminal(std::FILE* stream) {
  return isatty(fileno(stream)) != 0;
}

void PrepareOutputForUtf8() {}

bool ConsoleOfItsOwn() {
  return false;
}

void WaitForKeyPress(const std::string&, int) {}

// The process spawner sets every signal back to its default in the child.
void KeepRunningWhenOutputCloses() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace orlanvex
