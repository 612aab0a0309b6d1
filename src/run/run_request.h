// RunRequest: the one value a front end hands the run. It says what to
// convert and with which choices; everything that follows from them (the
// converter found or missing, the temporary folder, staging, the log's
// narration, the check of the slot files, the verdict) the run decides.
#pragma once

#include <string>
#include <vector>

#include "convert/converter_kind.h"
#include "run/civ_colours.h"
#include "run/unit.h"
#include "run/work_budget.h"

namespace orlanvex {

struct RunRequest {
  std::vector<Unit> units;
  // The units are a pack's (unit_pack.h): each is named in the log and fails
  // alone. Otherwise the run is a single one, whose unfit slot files refuse
  // it before any work. Either way each unit is written aside until it is
  // over (unit_staging.h).
  bool pack = false;
  // A pack's export folder, held by the run alone (export_lock.h); a single
  // run's is its unit's export folder.
  std::string export_root;

  ConverterKind converter = kDefaultConverter;
  // Where the converter is looked for first, and where it belongs when missing.
  std::string program_folder;
  std::string search_path;  // PATH-style folders looked in after program_folder

  bool gif_copy = false;
  bool near_black = true;
  CivColours civ_colours;            // the colours of one civ instead of the file's own
  bool clean = false;                // remove an earlier run's sprites this run does not write
  bool log_converter_output = true;  // the command line's --quiet turns it off
  int jobs = 0;                      // workers; 0 for as many as the processors
  // --jobs as threads of work in all, shared with the host's own work in
  // UnitDone, which a turn of it covers; none: the run's own, of jobs.
  WorkBudget* budget = nullptr;
  bool keep_preview = false;  // hand each slot's last sprite to SlotDone
  // Each slot's report holds its sprites in palette indices until its unit's
  // UnitDone has returned, for a sheet drawn then (SlotReport::sprites).
  bool keep_sprites = false;
  // A unit told done (RunHost::UnitDone) keeps only what the table and the
  // report show: counts, results, reasons, log lines and warnings, not its
  // sprites' names or index lines, which a sheet drawn later would need.
  bool slim_finished_units = false;
};

}  // namespace orlanvex
