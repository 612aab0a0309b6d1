// --report FILE.json: the outcome of a pack, or of a single run as a pack of
// one unit, for scripts and mod tools: the exit status, each unit's folder
// and export folder, its slots with their files, log lines and the reason a
// slot failed, the sprites written, its sheet, warnings and errors. README
// documents every field; kReportFormat changes when one changes meaning or
// goes.
#pragma once

#include <string>
#include <vector>

#include "cli/unit_sheets.h"
#include "run/run_report.h"

namespace orlanvex::cli {

inline constexpr int kReportFormat = 1;

// What the command line made of the run after it ended.
struct RunEnd {
  int exit_status = 0;
  std::vector<UnitSheet> sheets;  // one per unit, in their order; empty without --sheet
};

// The report as JSON text, ending with a line break.
std::string RunReportJson(const RunReport& report, const RunEnd& end);

// Writes it to path whole; raises Error naming the file when it cannot.
void WriteRunReport(const std::string& path, const RunReport& report, const RunEnd& end);

}  // namespace orlanvex::cli
