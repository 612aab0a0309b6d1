#include "support/cli_runner.h"

namespace orlanvex::test {

ProgramResult CliRunner::Run(std::vector<std::string> arguments, ProgramOptions options) const {
  arguments.insert(arguments.begin(), program_);
  if (options.working_folder.empty()) options.working_folder = work_folder_;
  if (!options.environment) options.environment = environment_;
  return RunProgram(arguments, options);
}

}  // namespace orlanvex::test
