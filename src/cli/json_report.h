// --report FILE.json: the outcome of a pack, or of a single run as a pack of
// one unit, for scripts and mod tools: each unit's folder and export folder,
// its slots with their files, the sprites written, warnings and errors.
#pragma once

#include <string>

#include "run/run_report.h"

namespace orlanvex::cli {

// The report as JSON text, ending with a line break.
std::string RunReportJson(const RunReport& report);

// Writes it to path whole; raises Error naming the file when it cannot.
void WriteRunReport(const std::string& path, const RunReport& report);

}  // namespace orlanvex::cli
