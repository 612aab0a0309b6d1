// orlanvex-cli: the conversion run without the window. The slots, the export
// folder and the run options come from the command line; the run is the same
// run the window's Convert button starts.
#include <algorithm>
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
#include "platform/console_output.h"
#include "platform/console_program.h"
#include "platform/file_system.h"
#include "platform/heap_reuse.h"
#include "platform/wildcard_arguments.h"
#include "run/export_folder.h"
#include "run/pack_summary.h"
#include "run/run_summary.h"
#include "run/run_verdict.h"
#include "run/slot_pool.h"
#include "run/unit_folder.h"
#include "run/unit_pack.h"
#include "run/unit_run.h"
#include "sheet/sheet_png.h"
#include "sheet/sprite_sheet.h"

namespace orlanvex::cli {

namespace {

constexpr char kPressAnyKey[] = "\nPress any key | Stiskněte libovolnou klávesu";
// A console of its own opens 80 columns wide and 25 or 30 rows high, where
// a pack's table wraps and its failures scroll away.
constexpr int kOwnConsoleColumns = 160;
constexpr int kOwnConsoleRows = 50;

// A diagnostic on standard error; a closed one is no reason to stop.
void Say(const std::string& text) {
  WriteText(stderr, std::string(kProgramName) + ": " + text + "\n");
}

int JobsOf(const CliOptions& options) {
  return options.jobs > 0 ? options.jobs : DefaultJobs();
}

// The export folder is relative to the current folder, which stands in for
// the window's program folder, or to the folder of what was dropped.
std::string ExportRoot(const CliOptions& options) {
  const std::string here = options.export_base.empty()
                               ? FromFsPath(std::filesystem::current_path()) + kPathSeparator
                               : options.export_base;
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

// The run's choices as the command line gave them. The converter is looked
// for beside the program and then on PATH, never in the current folder, so
// an ffmpeg lying in whatever folder the user works in is not run by surprise.
RunRequest RequestFor(const CliOptions& options, std::vector<Unit> units, bool pack) {
  RunRequest request;
  request.units = std::move(units);
  request.pack = pack;
  request.export_root = ExportRoot(options);
  request.converter = options.converter;
  request.program_folder = ProgramFolder();
  request.search_path = EnvironmentVariable("PATH").value_or("");
  request.gif_copy = options.gif_copy;
  request.near_black = options.near_black;
  request.civ_colours = options.civ_colours;
  request.clean = options.clean;
  request.log_converter_output = !options.quiet;
  request.jobs = options.jobs;
  return request;
}

// The sheet is drawn after the closing lines, so that a sheet that cannot be
// written spoils nothing, from the sprites the slots kept as they made them,
// in palette indices; a sheet of too many colours for a palette is read
// again from the export folder in full colour.
void WriteSheet(const UnitReport& unit, const std::string& sheet_file, int jobs, CliHost& host) {
  WriteSheetPng(sheet_file, unit, host.TakeSheetSprites(), jobs);
  host.AppendLog(SheetWrittenLine(sheet_file));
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
  const RunVerdict verdict = VerdictOf(report);
  if (verdict.bar_to_end) host.EndProgress(verdict.bar_error);
  host.FinishProgressBar();
  if (verdict.exit == RunExit::kCancelled) return ExitStatusOf(verdict);
  if (verdict.exit == RunExit::kError) {
    std::fflush(stdout);
    for (const std::string& error : unit.errors) Say(error);
    return kExitError;
  }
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
  return ExitStatusOf(verdict);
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
  for (const std::string& warning : PackWarningLines(report)) Say(warning);
  for (const std::string& line : PackStaleLines(report, StaleSpriteHint::kCleanOption)) {
    host.AppendLog(line);
  }
  for (const std::string& line : PackSummaryLines(report)) host.AppendLog(line);
  // A console of its own closes with the program: the reasons of the failed
  // units follow the table there, so that they are in view at its end.
  if (options.console_of_its_own) {
    for (const std::string& line : FailedUnitLines(report)) host.AppendLog(line);
  }
  const bool sheets_written = LogPackSheets(report, host, pack_sheets, end.sheets);
  const RunVerdict verdict = VerdictOf(report);
  end.exit_status =
      sheets_written || verdict.exit == RunExit::kCancelled ? ExitStatusOf(verdict) : kExitError;
  WriteReportIfAsked(options, report, end);
  if (report.cancelled) Say(report.cancel_reason);
  return end.exit_status;
}

// A run refused for its slot files names each problem, and writes nothing,
// not even the report. The sheets are drawn from the sprites as the slots
// made them: a pack's as each unit is done, on the run's threads of work.
int RunUnits(const CliOptions& options, std::vector<Unit> units, bool pack) {
  CliHost host({IsTerminal(stderr) && !(pack && options.quiet), pack});
  RunRequest request = RequestFor(options, std::move(units), pack);
  WorkBudget budget(JobsOf(options));
  request.budget = &budget;
  request.keep_sprites = !options.sheet_file.empty();
  // A pack's units are told in the table and the report by their counts and
  // reasons alone; a single run's sheet is drawn after its closing lines.
  request.slim_finished_units = pack;
  std::optional<PackSheets> pack_sheets;
  if (request.keep_sprites && pack) {
    host.WriteSheetsThrough(&pack_sheets.emplace(options.sheet_file, budget));
  } else if (request.keep_sprites) {
    host.KeepSheetSprites();
  }
  RunReport report = ConvertUnits(host, request);
  if (!report.stopped_by.empty()) {
    Say(report.stopped_by);
    const RunEnd end{ExitStatusOf(VerdictOf(report)), {}};
    WriteReportIfAsked(options, report, end);
    return end.exit_status;
  }
  if (report.refused) {
    for (const UnitReport& unit : report.units) {
      for (const std::string& error : unit.errors) Say(error);
    }
    return ExitStatusOf(VerdictOf(report));
  }
  if (pack) {
    return ReportPack(std::move(report), host, options, pack_sheets ? &*pack_sheets : nullptr);
  }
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

int RunCommand(CliOptions options) {
  if (!options.unit_path.empty() && IsPackFolder(options.unit_path)) {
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
    units.push_back(IniUnit(options));
  } else {
    units.push_back(SingleUnit(options));
  }
  InstallInterruptHandlers();
  return RunUnits(options, std::move(units), pack);
}

// Explorer hands a drop over as the paths alone, and no option.
bool DroppedPaths(const std::vector<std::string>& arguments) {
  return arguments.size() > 1 &&
         std::none_of(arguments.begin() + 1, arguments.end(),
                      [](const std::string& a) { return a.starts_with('-'); });
}

int ParseAndRun(std::vector<std::string> arguments, bool own_console) {
  std::vector<char*> utf8_argv;
  for (std::string& argument : arguments) utf8_argv.push_back(argument.data());
  utf8_argv.push_back(nullptr);
  ParseOutcome parsed = ParseCommandLine(static_cast<int>(arguments.size()), utf8_argv.data());
  if (!parsed.options) return parsed.exit_status;
  parsed.options->console_of_its_own = own_console;
  if (own_console && DroppedPaths(arguments)) {
    parsed.options->export_base = DroppedBaseFolder({arguments.begin() + 1, arguments.end()});
  }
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
  orlanvex::PrepareOutputForUtf8();
  orlanvex::KeepRunningWhenOutputCloses();
  orlanvex::KeepFreedMemoryForReuse();
  std::vector<std::string> arguments =
      orlanvex::ExpandWildcards(orlanvex::Utf8Arguments(argc, argv));
  // Started from Explorer, with no arguments (a double click) or with the
  // files dropped on it: a console that vanishes with the program. The help
  // or the run's summary then stays until a key is pressed, instead of
  // flashing past. "/?" is how Windows users ask for help.
  // The help is longer than the console: it is shown from its start.
  const bool own_console = orlanvex::ConsoleOfItsOwn();
  const bool help =
      (own_console && arguments.size() == 1) || (arguments.size() == 2 && arguments[1] == "/?");
  if (help) {
    arguments.resize(1);
    arguments.push_back("--help");
  }
  if (own_console) orlanvex::EnlargeConsole(kOwnConsoleColumns, kOwnConsoleRows);
  const int first_row = orlanvex::ConsoleCursorRow();
  const int status = ParseAndRun(std::move(arguments), own_console);
  if (own_console) orlanvex::WaitForKeyPress(kPressAnyKey, help ? first_row : -1);
  return status;
}
