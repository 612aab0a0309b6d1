/*
 * Builds the argument list for a direct or a shell start, then fills in the options left open and
 * hands both to RunProgram.
 */
#include "support/cli_runner.h"

namespace orlanvex::test {

ProgramResult CliRunner::Run(std::vector<std::string> arguments, ProgramOptions options) const {
  arguments.insert(arguments.begin(), program_);
  return Start(arguments, std::move(options));
}

ProgramResult CliRunner::RunInShell(const std::string& script, std::vector<std::string> arguments,
                                    ProgramOptions options) const {
  // After sh -c, the first word behind the script becomes $0, so program_ must stand directly
  // before the caller's arguments.
  arguments.insert(arguments.begin(), {"/bin/sh", "-c", script, program_});
  return Start(arguments, std::move(options));
}

ProgramResult CliRunner::Start(const std::vector<std::string>& argv, ProgramOptions options) const {
  if (options.working_folder.empty()) options.working_folder = work_folder_;
  // An environment that is set but empty still counts as given and wins.
  if (!options.environment) options.environment = environment_;
  return RunProgram(argv, options);
}

}  // namespace orlanvex::test
