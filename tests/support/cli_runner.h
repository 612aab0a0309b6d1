// orlanvex-cli as a test starts it: the built program (or a copy of it set
// elsewhere) in the test's work folder, with the test's environment or ours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace orlanvex::test {

class CliRunner {
 public:
  void SetWorkFolder(std::string folder) { work_folder_ = std::move(folder); }
  void SetEnvironment(std::vector<std::string> environment) {
    environment_ = std::move(environment);
  }
  void SetProgram(std::string program) { program_ = std::move(program); }

  // Runs the program with arguments; a working folder or environment in
  // options wins over the runner's.
  ProgramResult Run(std::vector<std::string> arguments, ProgramOptions options = {}) const;
  // POSIX: runs script with /bin/sh, to which the program is $0 and the
  // arguments $1 and on, for what only a shell does (a pipe, a signal).
  ProgramResult RunInShell(const std::string& script, std::vector<std::string> arguments,
                           ProgramOptions options = {}) const;

 private:
  // argv with the runner's working folder and environment where options has none.
  ProgramResult Start(const std::vector<std::string>& argv, ProgramOptions options) const;

  std::string program_ = ORLANVEX_CLI_PATH;
  std::string work_folder_;
  std::optional<std::vector<std::string>> environment_;  // unset: ours
};

}  // namespace orlanvex::test
