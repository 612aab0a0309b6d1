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
#include "cli/unit_sheets.h"
#include "convert/ffmpeg_program.h"
#include "convert/slot_flic.h"
#include "platform/console_program.h"
#include "platform/file_system.h"
#include "platform/heap_reuse.h"
#include "platform/temp_folder.h"
#include "platform/wildcard_arguments.h"
#include "run/export_folder.h"
#include "run/pack_summary.h"
#include "run/run_summary.h"
#include "run/slot_pool.h"
#include "run/unit_folder.h"
#include "run/unit_pack.h"
#include "run/unit_run.h"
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

int JobsOf(const CliOptions& options) {
  return options.jobs > 0 ? options.jobs : DefaultJobs();
}

// The export folder is relative to the current folder, which stands in for
// the window's program folder.
std::string ExportRoot(const CliOptions& options) {
  const std::string here = FromFsPath(std::filesystem::current_path()) + kPathSeparator;
  return ExportFolderPath(here, options.export_folder);
}

// The slots given on the command line, in table order.
std::vector<UnitSlot> GivenSlots(const CliOptions& options) {
  std::vector<UnitSlot> slots;
  for (const auto& row : kSlots) {
    if (const auto& file = options.slot_files[row.slot - 1]) {
      slots.push_back({row.slot, *file, options.slot_sources[row.slot - 1]});
    }
  }
  return slots;
}

// A single run: one unit, its slots from the command line.
Unit SingleUnit(const CliOptions& options) {
  Unit unit;
  unit.export_dir = ExportRoot(options);
  unit.filled = GivenSlots(options);
  return unit;
}

// A unit's INI or folder: its slots, those given on the command line in
// their place.
Unit IniUnit(const CliOptions& options) {
  return UnitFromIniOrFolder(options.unit_path, options.mapping, ExportRoot(options),
                             GivenSlots(options));
}

// A folder given as a FILE that holds neither an INI nor FLIC files of its
// own is a folder of units, dropped on the program as often as one unit.
bool IsFolderOfUnits(const std::string& path) {
  if (!DirectoryExists(path)) return false;
  const FolderIni ini = IniOfFolder(path);
  return ini.path.empty() && ini.problem.empty() && FlicFileNamesIn(path).empty();
}

// The converter is looked for beside the program and then on PATH, never in
// the current folder, so an ffmpeg lying in whatever folder the user works
// in is not run by surprise. Only ffmpeg writes a temporary file, so only a
// run that may start it makes the private folder: an unusable TMPDIR stops
// a run that chose ffmpeg, and leaves auto's files to the built-in converter.
RunOptions RunOptionsFor(const CliOptions& options, bool pack,
                         std::optional<PrivateTempFolder>& temp) {
  RunOptions run;
  run.convert.converter = options.converter;
  run.convert.converter_folder = ProgramFolder();
  run.convert.log_converter_output = !options.quiet;
  const std::optional<std::string> converter = ConverterFor(
      options.converter, run.convert.converter_folder, EnvironmentVariable("PATH").value_or(""));
  if (converter) {
    try {
      temp.emplace();
      run.convert.converter_path = *converter;
      run.convert.temp_folder = temp->Folder();
    } catch (const std::exception& error) {
      if (options.converter == ConverterKind::kFfmpeg) throw;
      Say(std::string(error.what()) + "; files only ffmpeg reads cannot be converted");
      run.convert.converter = ConverterKind::kBuiltin;
    }
  }
  run.gif_copy = options.gif_copy;
  run.near_black = options.near_black;
  run.remove_stale_sprites = options.clean;
  run.jobs = JobsOf(options);
  run.narration = pack ? RunNarration::kPack : RunNarration::kOneUnit;
  run.staged_units = pack;
  return run;
}

// The sheet is drawn after the closing lines, so that a sheet that cannot be
// written spoils nothing, from the sprites the slots kept as they made them,
// in palette indices; a sheet of too many colours for a palette is read
// again from the export folder in full colour.
void WriteSheet(const UnitReport& unit, const std::string& sheet_file, int jobs, CliHost& host) {
  WriteSheetPng(sheet_file, SheetInputOf(unit), host.TakeSheetSprites(), jobs);
  host.AppendLog(SheetWrittenLine(sheet_file));
}

int CancelledStatus() {
  return 128 + PendingInterrupt();
}

// The report, when asked for, once the exit status is known.
void WriteReportIfAsked(const CliOptions& options, const RunReport& report, const RunEnd& end) {
  if (!options.report_file.empty()) WriteRunReport(options.report_file, report, end);
}

// A sheet that cannot be written stops a single run with its error, as any
// other error that ends it.
UnitSheet SingleSheet(const UnitReport& unit, const CliOptions& options, CliHost& host) {
  try {
    WriteSheet(unit, options.sheet_file, JobsOf(options), host);
    return {options.sheet_file, {}};
  } catch (const RunCancelled&) {
    throw;
  } catch (const std::exception& error) {
    std::fflush(stdout);
    Say(error.what());
    return {{}, error.what()};
  }
}

// A single run reports an error that stopped its unit (an export folder
// that cannot be written, a sprite that cannot be) as the one that ended it.
int CloseSingle(const RunReport& report, CliHost& host, const CliOptions& options, RunEnd& end) {
  const UnitReport& unit = report.units.front();
  if (report.cancelled || (!report.converter_missing && !unit.errors.empty())) {
    host.FinishProgressBar();
    if (report.cancelled) return CancelledStatus();
    std::fflush(stdout);
    for (const std::string& error : unit.errors) Say(error);
    return kExitError;
  }
  host.EndProgress(unit.SlotFailed() || report.converter_missing);
  host.FinishProgressBar();
  for (const std::string& warning : WarningTexts(unit)) Say(warning);
  if (!report.converter_missing) {
    for (const std::string& line : ClosingLines(unit, StaleSpriteHint::kCleanOption)) {
      host.AppendLog(line);
    }
    if (!options.sheet_file.empty()) {
      end.sheets = {SingleSheet(unit, options, host)};
      if (!end.sheets.front().error.empty()) return kExitError;
    }
  }
  return ExitStatusOf(report);
}

int ReportSingle(const RunReport& report, CliHost& host, const CliOptions& options) {
  RunEnd end;
  end.exit_status = CloseSingle(report, host, options, end);
  WriteReportIfAsked(options, report, end);
  if (report.cancelled) Say(report.cancel_reason);
  return end.exit_status;
}

// The units' sheets, written as each unit was done, are told after the
// table, like the single run's after its closing lines.
bool LogPackSheets(const RunReport& report, CliHost& host, const PackSheets* pack_sheets,
                   std::vector<UnitSheet>& sheets) {
  if (pack_sheets == nullptr) return true;
  sheets = pack_sheets->Sheets(report.units.size());
  bool written = true;
  for (const UnitSheet& sheet : sheets) {
    if (!sheet.file.empty()) host.AppendLog(SheetWrittenLine(sheet.file));
  }
  for (const UnitSheet& sheet : sheets) {
    if (sheet.error.empty()) continue;
    Say(sheet.error);
    written = false;
  }
  return written || report.cancelled;
}

int ReportPack(RunReport report, CliHost& host, const CliOptions& options,
               const PackSheets* pack_sheets) {
  host.FinishProgressBar();
  RunEnd end;
  if (report.converter_missing) {
    end.exit_status = kExitRunFailed;
    WriteReportIfAsked(options, report, end);
    return end.exit_status;
  }
  for (const UnitReport& unit : report.units) {
    for (const std::string& warning : WarningTexts(unit)) Say(unit.name + ": " + warning);
  }
  for (const std::string& line : PackSummaryLines(report)) host.AppendLog(line);
  const bool sheets_written = LogPackSheets(report, host, pack_sheets, end.sheets);
  end.exit_status = report.cancelled ? CancelledStatus()
                    : sheets_written ? ExitStatusOf(report)
                                     : kExitError;
  WriteReportIfAsked(options, report, end);
  if (report.cancelled) Say(report.cancel_reason);
  return end.exit_status;
}

// The export root is made and proved writable first, so that a root that
// cannot be written stops a pack before any unit.
int RunUnits(const CliOptions& options, const std::vector<Unit>& units, bool pack) {
  std::optional<PrivateTempFolder> temp;
  RunOptions run = RunOptionsFor(options, pack, temp);
  CliHost host({IsTerminal(stderr) && !(pack && options.quiet), pack});
  // The sheets are drawn from the sprites as the slots made them: a pack's
  // as each unit is done, on the run's threads of work.
  WorkBudget budget(run.jobs);
  run.budget = &budget;
  run.keep_sprites = !options.sheet_file.empty();
  std::optional<PackSheets> pack_sheets;
  if (run.keep_sprites && pack) {
    host.WriteSheetsThrough(&pack_sheets.emplace(options.sheet_file, budget));
  } else if (run.keep_sprites) {
    host.KeepSheetSprites();
  }
  if (pack &&
      !(run.convert.converter == ConverterKind::kFfmpeg && run.convert.converter_path.empty())) {
    PrepareWritableFolder(ExportRoot(options));
  }
  RunReport report = ConvertUnits(host, units, run);
  if (pack)
    return ReportPack(std::move(report), host, options, pack_sheets ? &*pack_sheets : nullptr);
  return ReportSingle(report, host, options);
}

// The units of a pack folder, or the usage error that there are none.
std::optional<std::vector<Unit>> PackUnits(const CliOptions& options) {
  std::vector<Unit> units;
  try {
    units = FindPackUnits(options.pack_folder, ExportRoot(options), options.mapping);
  } catch (const std::exception& error) {
    Say(error.what());
    return std::nullopt;
  }
  if (units.empty()) {
    Say(NoUnitsText(options.pack_folder));
    return std::nullopt;
  }
  return units;
}

// Like a slot file that cannot be read, a unit whose INI cannot give its
// slots stops a single run before anything is written.
bool UnitConvertible(const Unit& unit) {
  for (const std::string& problem : unit.problems) Say(problem);
  return unit.problems.empty();
}

int RunCommand(CliOptions options) {
  if (!options.unit_path.empty() && IsFolderOfUnits(options.unit_path)) {
    if (!options.sheet_file.empty()) {
      if (const auto problem = UnitSheetNameProblem(options.sheet_file)) {
        Say(*problem);
        return kExitUsage;
      }
    }
    options.pack_folder = options.unit_path;
  }
  const bool pack = !options.pack_folder.empty();
  std::vector<Unit> units;
  if (pack) {
    std::optional<std::vector<Unit>> found = PackUnits(options);
    if (!found) return kExitUsage;
    units = std::move(*found);
  } else if (!options.unit_path.empty()) {
    if (!SlotFilesReadable(options)) return kExitUsage;
    units.push_back(IniUnit(options));
    if (!UnitConvertible(units.front())) return kExitUsage;
  } else {
    if (!SlotFilesReadable(options)) return kExitUsage;
    units.push_back(SingleUnit(options));
  }
  InstallInterruptHandlers();
  return RunUnits(options, units, pack);
}

int ParseAndRun(std::vector<std::string> arguments) {
  std::vector<char*> utf8_argv;
  for (std::string& argument : arguments) utf8_argv.push_back(argument.data());
  utf8_argv.push_back(nullptr);
  const ParseOutcome parsed =
      ParseCommandLine(static_cast<int>(arguments.size()), utf8_argv.data());
  if (!parsed.options) return parsed.exit_status;
  try {
    return RunCommand(*parsed.options);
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
