// orlanvex-cli: the conversion run without the window. The slots, the export
// folder and the two options come from the command line; the run is the same
// run the window's Convert button starts.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_host.h"
#include "cli/cli_options.h"
#include "cli/interrupt.h"
#include "platform/console_program.h"
#include "platform/file_system.h"
#include "platform/temp_folder.h"
#include "run/conversion_run.h"

namespace orlanvex::cli {

namespace {

constexpr char kPressAnyKey[] =
    "\nPress any key to close | Stisknutím libovolné klávesy okno zavřete";

// The private folder for temp.gif, removed with whatever is left in it.
class PrivateTempFolder {
 public:
  PrivateTempFolder() : path_(MakePrivateTempFolder("orlanvex-")) {}
  ~PrivateTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(ToFsPath(path_), ec);
  }
  PrivateTempFolder(const PrivateTempFolder&) = delete;
  PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;
  std::string Folder() const { return path_ + kPathSeparator; }

 private:
  std::string path_;
};

CliSettings SettingsFrom(const CliOptions& options, const std::string& export_name) {
  CliSettings settings;
  settings.slot_files = options.slot_files;
  settings.export_name = export_name;
  settings.gif_copy = options.gif_copy;
  settings.near_black = options.near_black;
  settings.progress_bar = IsTerminal(stderr);
  return settings;
}

// The run composes its export folder as program folder + export name, the
// window's "beside the program". Here the folder is relative to the current
// folder, so the current folder stands in for the program folder, and an
// absolute --export stands alone after an empty one. The converter is looked
// for beside the program and then on PATH, never in the current folder, so an
// ffmpeg lying in whatever folder the user works in is not run by surprise.
RunEnvironment EnvironmentFor(const std::string& export_folder, const std::string& temp_folder,
                              bool quiet) {
  RunEnvironment env;
  if (!ToFsPath(export_folder).is_absolute()) {
    env.program_folder = FromFsPath(std::filesystem::current_path()) + kPathSeparator;
  }
  env.converter_folder = ProgramFolder();
  if (const auto path = EnvironmentVariable("PATH")) env.search_path = *path;
  env.temp_folder = temp_folder;
  env.log_converter_output = !quiet;
  return env;
}

int Run(const CliOptions& options) {
  PrivateTempFolder temp;
  CliHost host(SettingsFrom(options, options.export_folder));
  RunState state;
  RunOutcome outcome = RunOutcome::Done;
  try {
    outcome = RunConversion(host, state,
                            EnvironmentFor(options.export_folder, temp.Folder(), options.quiet));
  } catch (const RunCancelled& cancelled) {
    host.FinishProgressBar();
    std::fprintf(stderr, "orlanvex-cli: %s\n", cancelled.what());
    return 128 + PendingInterrupt();
  } catch (const std::exception& error) {
    host.FinishProgressBar();
    std::fflush(stdout);
    std::fprintf(stderr, "orlanvex-cli: %s\n", error.what());
    return kExitError;
  }
  host.FinishProgressBar();
  return outcome == RunOutcome::Done ? kExitDone : kExitRunFailed;
}

}  // namespace

}  // namespace orlanvex::cli

int main(int argc, char** argv) {
  using namespace orlanvex::cli;
  orlanvex::PrepareConsoleForUtf8();
  std::vector<std::string> arguments = orlanvex::Utf8Arguments(argc, argv);
  // Double-clicked in Explorer: no arguments, and a console that vanishes
  // with the program. The help then stays until a key is pressed, instead of
  // a usage error flashing past. "/?" is how Windows users ask for help.
  const bool from_explorer = arguments.size() == 1 && orlanvex::ConsoleOfItsOwn();
  if (from_explorer || (arguments.size() == 2 && arguments[1] == "/?")) {
    arguments.resize(1);
    arguments.push_back("--help");
  }
  std::vector<char*> utf8_argv;
  for (std::string& argument : arguments) utf8_argv.push_back(argument.data());
  utf8_argv.push_back(nullptr);
  const ParseOutcome parsed =
      ParseCommandLine(static_cast<int>(arguments.size()), utf8_argv.data());
  if (from_explorer) orlanvex::WaitForKeyPress(kPressAnyKey);
  if (!parsed.options) return parsed.exit_status;
  InstallInterruptHandlers();
  try {
    return Run(*parsed.options);
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "orlanvex-cli: %s\n", error.what());
    return kExitError;
  }
}
