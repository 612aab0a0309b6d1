// orlanvex-cli: the conversion run without the window. The slots, the export
// folder and the run options come from the command line; the run is the same
// run the window's Convert button starts.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "cli/cli_host.h"
#include "cli/cli_options.h"
#include "cli/exit_status.h"
#include "cli/interrupt.h"
#include "cli/json_report.h"
#include "cli/pack_summary.h"
#include "cli/sheet_input_of.h"
#include "cli/unit_sheets.h"
#include "convert/ffmpeg_program.h"
#include "convert/slot_flic.h"
#include "platform/console_program.h"
#include "platform/file_system.h"
#include "platform/heap_reuse.h"
#include "platform/temp_folder.h"
#include "platform/wildcard_arguments.h"
#include "run/conversion_run.h"
#include "run/export_folder.h"
#include "run/pack_run.h"
#include "run/run_summary.h"
#include "run/slot_pool.h"
#include "run/unit_pack.h"
#include "sheet/sheet_png.h"
#include "sheet/sprite_sheet.h"

namespace orlanvex::cli {

namespace {

constexpr char kPressAnyKey[] =
    "\nPress any key to close | Stisknutím libovolné klávesy okno zavřete";
constexpr const char* kProgram = "orlanvex-cli";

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

// A diagnostic on standard error; a closed one is no reason to stop.
void Say(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", kProgram, text.c_str());
}

// Every slot's file is looked at before any work, so that a mistyped path
// does not leave liste.txt rewritten without its slot.
bool SlotFilesReadable(const CliOptions& options) {
  bool readable = true;
  for (const auto& file : options.slot_files) {
    if (!file) continue;
    if (const std::optional<std::string> problem = FlicFileUnreadable(*file)) {
      Say(*problem);
      readable = false;
    }
  }
  return readable;
}

CliSettings SettingsFrom(const CliOptions& options) {
  CliSettings settings;
  settings.slot_files = options.slot_files;
  settings.export_name = options.export_folder;
  settings.gif_copy = options.gif_copy;
  settings.near_black = options.near_black;
  settings.progress_bar = IsTerminal(stderr);
  return settings;
}

int JobsOf(const CliOptions& options) {
  return options.jobs > 0 ? options.jobs : DefaultJobs();
}

// The export folder is relative to the current folder, which stands in for
// the window's program folder. The converter is looked for beside the program
// and then on PATH, never in the current folder, so an ffmpeg lying in
// whatever folder the user works in is not run by surprise.
RunEnvironment EnvironmentFor(const CliOptions& options, const std::string& temp_folder) {
  RunEnvironment env;
  env.program_folder = FromFsPath(std::filesystem::current_path()) + kPathSeparator;
  env.converter_folder = ProgramFolder();
  if (const auto path = EnvironmentVariable("PATH")) env.search_path = *path;
  env.temp_folder = temp_folder;
  env.log_converter_output = !options.quiet;
  env.remove_stale_sprites = options.clean;
  env.converter = options.converter;
  env.jobs = JobsOf(options);
  return env;
}

// A single run in the report's terms: one unit, the export folder itself.
PackReport AsPackReport(const RunReport& run) {
  UnitReport unit;
  unit.name = ".";
  unit.export_dir = run.export_dir;
  unit.converted = run.converted;
  unit.stale_sprites = run.stale_sprites;
  unit.removed_sprites = run.removed_sprites;
  unit.result = run.outcome == RunOutcome::kNoConverter ? UnitResult::kFailed
                : ExitStatusOf(run) == kExitDone        ? UnitResult::kDone
                                                        : UnitResult::kSlotFailed;
  return {{unit}, false, ""};
}

// The sheet is drawn from what the run left in the export folder, after the
// closing lines, so that a sheet that cannot be written spoils nothing. Its
// sprites were read as the run went on, in palette indices; a sheet of too
// many colours for a palette is read again in full colour.
void WriteSheet(const RunReport& report, const std::string& sheet_file, int jobs, CliHost& host,
                SheetSprites read_ahead) {
  const SheetInput input = SheetInputOf(report.export_dir, report.converted);
  if (const auto indexed = LoadIndexedSpriteSheet(input, std::move(read_ahead))) {
    WriteSheetPng(sheet_file, *indexed, jobs);
  } else {
    WriteSheetPng(sheet_file, LoadSpriteSheet(input), jobs);
  }
  host.AppendLog("Sprite sheet: " + sheet_file + " | Přehled spritů: " + sheet_file);
}

int Report(const RunReport& report, CliHost& host, const CliOptions& options,
           SheetReadAhead* read_ahead) {
  for (const std::string& warning : ShortAnimationWarnings(report.converted)) Say(warning);
  for (const std::string& line : ClosingLines(report, StaleSpriteHint::kCleanOption)) {
    host.AppendLog(line);
  }
  if (!options.sheet_file.empty() && report.outcome != RunOutcome::kNoConverter) {
    WriteSheet(report, options.sheet_file, JobsOf(options), host,
               read_ahead != nullptr ? read_ahead->Take() : SheetSprites{});
  }
  if (!options.report_file.empty()) WritePackReport(options.report_file, AsPackReport(report));
  return ExitStatusOf(report);
}

// Only ffmpeg writes a temporary file: a run that cannot start ffmpeg needs
// no temporary folder, so an unusable TMPDIR does not stop it.
bool MayRunFfmpeg(const CliOptions& options) {
  if (options.converter == ConverterKind::kBuiltin) return false;
  if (options.converter == ConverterKind::kFfmpeg) return true;
  const RunEnvironment env = EnvironmentFor(options, "");
  return FindConverter(env.converter_folder, env.search_path).has_value();
}

// The temporary folder, when ffmpeg may run, and the converter to run with.
// ffmpeg chosen cannot do without the folder; auto can: a folder that cannot
// be made is said once and leaves the files to the built-in converter, which
// converts all that it reads.
ConverterKind PrepareTempFolder(const CliOptions& options, std::optional<PrivateTempFolder>& temp) {
  if (!MayRunFfmpeg(options)) return options.converter;
  if (options.converter == ConverterKind::kFfmpeg) {
    temp.emplace();
    return options.converter;
  }
  try {
    temp.emplace();
  } catch (const std::exception& error) {
    Say(std::string(error.what()) + "; files only ffmpeg reads cannot be converted");
    return ConverterKind::kBuiltin;
  }
  return options.converter;
}

int Run(CliOptions options) {
  std::optional<PrivateTempFolder> temp;
  options.converter = PrepareTempFolder(options, temp);
  // The sheet's sprites are read while later slots convert.
  std::optional<SheetReadAhead> read_ahead;
  CliHost host(SettingsFrom(options));
  if (!options.sheet_file.empty()) host.ReadSpritesAhead(&read_ahead.emplace());
  RunState state;
  try {
    const RunReport report =
        RunConversion(host, state, EnvironmentFor(options, temp ? temp->Folder() : ""));
    host.FinishProgressBar();
    return Report(report, host, options, read_ahead ? &*read_ahead : nullptr);
  } catch (const RunCancelled& cancelled) {
    host.FinishProgressBar();
    Say(cancelled.what());
    return 128 + PendingInterrupt();
  } catch (const std::exception& error) {
    host.FinishProgressBar();
    std::fflush(stdout);
    Say(error.what());
    return kExitError;
  }
}

// The export root as the single run composes its export folder: relative to
// the current folder, or absolute.
std::string PackExportRoot(const CliOptions& options) {
  return ExportFolderPath(EnvironmentFor(options, "").program_folder, options.export_folder);
}

PackEnvironment PackEnvironmentFor(const CliOptions& options, const std::string& temp_folder) {
  const RunEnvironment run = EnvironmentFor(options, temp_folder);
  PackEnvironment env;
  env.export_root = PackExportRoot(options);
  env.convert = {"", temp_folder, run.log_converter_output, options.converter,
                 run.converter_folder};
  env.gif_copy = options.gif_copy;
  env.near_black = options.near_black;
  env.remove_stale_sprites = options.clean;
  env.jobs = JobsOf(options);
  if (options.converter != ConverterKind::kBuiltin) {
    env.convert.converter_path = FindConverter(run.converter_folder, run.search_path).value_or("");
  }
  return env;
}

// The units' sheets come after the table, like the single run's after its
// closing lines; an interrupt stops them as it stops the pack.
bool WritePackSheets(PackReport& report, CliHost& host, const CliOptions& options) {
  if (options.sheet_file.empty() || report.cancelled) return true;
  try {
    const std::vector<std::string> errors =
        WriteUnitSheets(report, options.sheet_file, JobsOf(options), host);
    for (const std::string& error : errors) Say(error);
    return errors.empty();
  } catch (const RunCancelled& cancelled) {
    report.cancelled = true;
    report.cancel_reason = cancelled.what();
    return true;
  }
}

int ReportPack(PackReport report, CliHost& host, const CliOptions& options) {
  for (const UnitReport& unit : report.units) {
    for (const std::string& warning : UnitWarnings(unit)) Say(unit.name + ": " + warning);
  }
  for (const std::string& line : PackSummaryLines(report)) host.AppendLog(line);
  const bool sheets_written = WritePackSheets(report, host, options);
  if (!options.report_file.empty()) WritePackReport(options.report_file, report);
  if (report.cancelled) {
    Say(report.cancel_reason);
    return 128 + PendingInterrupt();
  }
  return sheets_written ? PackExitStatus(report) : kExitError;
}

// Every unit of the pack; the export root is made and proved writable first,
// so that a root that cannot be written stops the pack before any unit.
int RunPackCommand(CliOptions options, const std::vector<PackUnit>& units) {
  std::optional<PrivateTempFolder> temp;
  options.converter = PrepareTempFolder(options, temp);
  CliSettings settings;
  settings.progress_bar = IsTerminal(stderr) && !options.quiet;
  CliHost host(settings);
  const PackEnvironment env = PackEnvironmentFor(options, temp ? temp->Folder() : "");
  if (options.converter == ConverterKind::kFfmpeg && env.convert.converter_path.empty()) {
    host.AppendLog(ConverterNotFoundLine());
    host.AppendLog(ConverterHintLine(ProgramFolder()));
    return kExitRunFailed;
  }
  PrepareWritableFolder(env.export_root);
  PackReport report = RunPack(host, units, env);
  host.FinishProgressBar();
  return ReportPack(std::move(report), host, options);
}

int Pack(const CliOptions& options) {
  std::vector<PackUnit> units;
  try {
    units = FindPackUnits(options.pack_folder);
  } catch (const std::exception& error) {
    Say(error.what());
    return kExitUsage;
  }
  if (units.empty()) {
    Say(options.pack_folder + ": no folder under it holds .flc or .fli files");
    return kExitUsage;
  }
  InstallInterruptHandlers();
  return RunPackCommand(options, units);
}

int ParseAndRun(std::vector<std::string> arguments) {
  std::vector<char*> utf8_argv;
  for (std::string& argument : arguments) utf8_argv.push_back(argument.data());
  utf8_argv.push_back(nullptr);
  const ParseOutcome parsed =
      ParseCommandLine(static_cast<int>(arguments.size()), utf8_argv.data());
  if (!parsed.options) return parsed.exit_status;
  if (!parsed.options->pack_folder.empty()) {
    try {
      return Pack(*parsed.options);
    } catch (const std::exception& error) {
      std::fflush(stdout);
      Say(error.what());
      return kExitError;
    }
  }
  if (!SlotFilesReadable(*parsed.options)) return kExitUsage;
  InstallInterruptHandlers();
  try {
    return Run(*parsed.options);
  } catch (const std::exception& error) {
    std::fflush(stdout);
    Say(error.what());
    return kExitError;
  }
}

}  // namespace

}  // namespace orlanvex::cli

int main(int argc, char** argv) {
  using namespace orlanvex::cli;
  orlanvex::PrepareConsoleForUtf8();
  orlanvex::KeepRunningWhenOutputCloses();
  orlanvex::KeepFreedMemoryForReuse();
  std::vector<std::string> arguments =
      orlanvex::ExpandWildcards(orlanvex::Utf8Arguments(argc, argv));
  // Started from Explorer, with no arguments (a double click) or with the
  // files dropped on it: a console that vanishes with the program. The help
  // or the run's summary then stays until a key is pressed, instead of
  // flashing past. "/?" is how Windows users ask for help.
  const bool own_console = orlanvex::ConsoleOfItsOwn();
  if ((own_console && arguments.size() == 1) || (arguments.size() == 2 && arguments[1] == "/?")) {
    arguments.resize(1);
    arguments.push_back("--help");
  }
  const int status = ParseAndRun(std::move(arguments));
  if (own_console) orlanvex::WaitForKeyPress(kPressAnyKey);
  return status;
}
