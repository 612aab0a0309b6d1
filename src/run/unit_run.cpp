#include "run/unit_run.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "convert/ffmpeg_program.h"
#include "convert/index_file.h"
#include "convert/slot_flic.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/locale_time.h"
#include "platform/temp_folder.h"
#include "run/export_lock.h"
#include "run/slot_pool.h"
#include "run/slot_table.h"
#include "run/stale_sprites.h"
#include "run/unit_staging.h"
#include "run/work_budget.h"

namespace orlanvex {

namespace {

constexpr const char* kConvertingLine = "Converting ... | Převádim ...";
constexpr const char* kDoneLine = "Done. | Hotovo.";
constexpr const char* kErrorLine = "Error !!! | Chyba !!!";
constexpr const char* kTempFolderPrefix = "orlanvex-";

// One slot on its way through the pool: the slot (in the request's unit),
// its unit, and its log lines so far, for its report once it is done. Small,
// for a pack holds one for every slot of every unit.
struct SlotWork {
  const UnitSlot* slot = nullptr;
  std::size_t unit = 0;
  std::vector<std::string> log;
};

// One unit on its way through the pool.
struct UnitWork {
  UnitReport report;
  IndexLines index;
  std::size_t first_job = 0;  // its slots' place in the pool's list
  std::size_t job_count = 0;
  std::optional<UnitStaging> staging;          // where its files go until it is over
  std::shared_ptr<const Palette> civ_colours;  // its civ's, for its slots' jobs; none: the files'
  bool finished = false;                       // FinishUnit has been through it
  // Its slots that fail before any work (UnitSlot::failure), told as it is reached.
  std::vector<UnitSlot> failed_slots;
};

// What keeps a unit from converting, known before any work: a slot's file
// that cannot be read (so that a mistyped path does not leave liste.txt
// rewritten without its slot), then what was found wrong while the unit was
// put together, which may have named the same file already.
std::vector<std::string> ProblemsBeforehand(const Unit& unit, const CivPalette& civ) {
  std::vector<std::string> problems;
  for (const UnitSlot& slot : unit.filled) {
    if (!slot.failure.empty()) continue;  // its slot's alone
    const std::optional<std::string> problem = FlicFileUnreadable(slot.file);
    if (problem &&
        std::find(unit.problems.begin(), unit.problems.end(), *problem) == unit.problems.end()) {
      problems.push_back(*problem);
    }
  }
  problems.insert(problems.end(), unit.problems.begin(), unit.problems.end());
  if (!civ.error.empty()) problems.push_back(civ.error);
  return problems;
}

UnitReport ReportOf(const Unit& unit) {
  UnitReport report;
  report.unit = unit;
  return report;
}

// The unit's slots appended to the pool's list, unless something found
// before any work keeps the whole unit from converting: its problems, the
// civ's palette it cannot have, a staging folder that cannot be made, a link
// on the way to the unit's folder. Every unit is staged, a single run's too,
// so that it is written whole or not at all.
UnitWork PlanUnit(const Unit& unit, std::size_t unit_index, const RunRequest& request,
                  const std::string& export_root, std::vector<SlotWork>& slots) {
  const CivPalette civ = CivPaletteFor(request.civ_colours, unit);
  UnitWork work;
  work.report = ReportOf(unit);
  work.report.errors = ProblemsBeforehand(unit, civ);
  if (work.report.errors.empty()) {
    UnitStaging& staging = work.staging.emplace(export_root, unit.export_dir);
    try {
      staging.Prepare();
    } catch (const Error& error) {
      work.report.errors.push_back(staging.Unstaged(error.what()));
      staging.Discard();
      work.staging.reset();
    }
  }
  if (!work.report.errors.empty()) {
    work.report.result = UnitResult::kFailed;
    return work;
  }
  work.first_job = slots.size();
  if (civ.palette) work.civ_colours = std::make_shared<const Palette>(*civ.palette);
  for (const UnitSlot& slot : unit.filled) {
    if (!slot.failure.empty()) {
      work.failed_slots.push_back(slot);
      continue;
    }
    slots.push_back({&slot, unit_index, {}});
  }
  work.job_count = slots.size() - work.first_job;
  return work;
}

// A staged unit that fails keeps none of what it wrote aside, and its
// report says so.
void DiscardWritten(UnitWork& work) {
  work.staging->Discard();
  for (SlotReport& slot : work.report.converted) {
    slot.result.sprite_files.clear();
    slot.sprites_written = 0;
  }
}

std::string UnitLine(const std::string& name) {
  return "Unit " + name + " | Jednotka " + name;
}

// A single run's errors are its front end's to report, as the error that
// ended the run; a pack's stand in the log under their unit.
void LogUnitStart(RunHost& host, const UnitReport& report, bool pack) {
  if (!pack) {
    if (report.errors.empty()) host.AppendLog(kConvertingLine);
    return;
  }
  host.AppendLog(UnitLine(report.unit.name));
  for (const std::string& file : report.unit.skipped_files) host.AppendLog(SkippedFileLine(file));
  for (const std::string& error : report.errors) host.AppendLog(error);
}

// The unit's index moves in with its sprites, whole or not at all, and the
// stale sprites it no longer lists go with the same move when asked (so a
// run that stops part way leaves the old index with the files it lists); the
// rest are counted.
void SaveUnit(UnitWork& work, bool remove_stale_sprites) {
  UnitReport& report = work.report;
  std::set<std::string> written;
  for (const SlotReport& slot : report.converted) {
    written.insert(slot.result.sprite_files.begin(), slot.result.sprite_files.end());
  }
  std::vector<std::string> removed;
  if (remove_stale_sprites) removed = StaleSpriteFiles(report.unit.export_dir, written);
  SaveIndexFile(work.staging->Folder() + kPathSeparator + kIndexFileName, work.index);
  work.staging->Commit(removed);
  report.removed_sprites = removed.size();
  report.stale_sprites = StaleSpriteFiles(report.unit.export_dir, written);
}

// The closing lines of a single run's unit that ran to its end.
void LogUnitEnd(RunHost& host, const UnitReport& report,
                std::chrono::steady_clock::time_point start) {
  host.AppendLog(report.SlotFailed() ? kErrorLine : kDoneLine);
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  host.AppendLog(FormatElapsedTime(elapsed, UserLongTimeFormat()));
}

// A single run's root is its unit's export folder, whatever the request says.
const std::string& ExportRootOf(const RunRequest& request) {
  if (!request.pack && request.units.size() == 1) return request.units.front().export_dir;
  return request.export_root;
}

// The whole run's state on the calling thread.
class UnitRun {
 public:
  UnitRun(RunHost& host, const RunRequest& request, const ConvertSetup& convert)
      : host_(host),
        request_(request),
        convert_(convert),
        jobs_asked_(request.jobs > 0 ? request.jobs : DefaultJobs()),
        own_budget_(request.budget ? 1 : jobs_asked_),
        budget_(request.budget ? *request.budget : own_budget_) {
    for (const Unit& unit : request.units) {
      work_.push_back(PlanUnit(unit, work_.size(), request, ExportRootOf(request), slots_));
    }
  }

  RunReport Run();

 private:
  void ReachUnitsUpTo(std::size_t unit);
  void FailSlotsBeforehand(std::size_t unit);
  void ReachJob(std::size_t job);
  void TakeOutcome(std::size_t job, SlotOutcome outcome);
  SlotJob JobOf(const SlotWork& slot) const;
  void MoveInAhead(std::size_t job, const ConvertResult& result) const;
  void FinishUnit(std::size_t unit);
  void LeaveSmall(UnitReport& report) const;
  void Pump(std::size_t head, std::size_t blocks_done);
  std::string Shown(std::size_t job, std::string text) const;
  void DiscardUnfinished();

  RunHost& host_;
  const RunRequest& request_;
  const ConvertSetup& convert_;
  int jobs_asked_;
  // The pool's workers, and this thread while it moves a unit's files into
  // place and tells the unit done, share --jobs between them.
  WorkBudget own_budget_;
  WorkBudget& budget_;
  // A steady clock: a clock change during the run cannot bend the elapsed time.
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::vector<UnitWork> work_;
  std::vector<SlotWork> slots_;    // every unit's slots, in unit and table order
  std::size_t units_reached_ = 0;  // units whose opening lines are told
  std::size_t jobs_reached_ = 0;   // jobs whose slot is told as reached
  // One worker moves files in at a time: renames into one folder wait for
  // each other in the system anyway, and there the waiting spins.
  mutable std::mutex moving_;
};

RunReport UnitRun::Run() {
  RunReport report;
  report.pack = request_.pack;
  const PoolSetup pool{
      jobs_asked_,
      &budget_,
      convert_,
      request_.keep_preview,
      request_.keep_sprites,
      [this](std::size_t i, const ConvertResult& result) { MoveInAhead(i, result); }};
  try {
    ConvertInPool(
        slots_.size(), [this](std::size_t i) { return JobOf(slots_[i]); }, pool,
        [this](std::size_t i, const std::string& raw_line) {
          ReachJob(i);
          const std::string line = Shown(i, raw_line);
          slots_[i].log.push_back(line);
          host_.AppendLog(line);
        },
        [this](std::size_t i, SlotOutcome outcome) { TakeOutcome(i, std::move(outcome)); },
        [this](std::size_t head, std::size_t blocks_done) { Pump(head, blocks_done); });
    ReachUnitsUpTo(work_.size());
    const std::size_t total = slots_.size() * kSpritesPerSlot;
    if (total > 0) host_.ShowProgress(total, total, work_[slots_.back().unit].report.unit.name);
  } catch (const RunCancelled& cancelled) {
    report.cancelled = true;
    report.cancel_reason = cancelled.what();
  } catch (...) {
    DiscardUnfinished();
    throw;
  }
  DiscardUnfinished();
  for (UnitWork& unit : work_) report.units.push_back(std::move(unit.report));
  return report;
}

// The workers are gone by now: what the units not finished wrote aside goes.
void UnitRun::DiscardUnfinished() {
  for (UnitWork& unit : work_) {
    if (unit.staging && !unit.finished) unit.staging->Discard();
  }
}

// A staged unit's lines name its files where they will be, not where they
// are written first.
std::string UnitRun::Shown(std::size_t job, std::string text) const {
  const UnitWork& work = work_[slots_[job].unit];
  if (!work.staging) return text;
  return work.staging->Unstaged(std::move(text));
}

// Units are told in their order; one with no slot to wait for (an empty or
// failed one) is over as soon as it is reached.
void UnitRun::ReachUnitsUpTo(std::size_t unit) {
  for (; units_reached_ <= unit && units_reached_ < work_.size(); ++units_reached_) {
    UnitWork& work = work_[units_reached_];
    host_.UnitReached(units_reached_, work.report);
    LogUnitStart(host_, work.report, request_.pack);
    FailSlotsBeforehand(units_reached_);
    if (work.job_count == 0) FinishUnit(units_reached_);
  }
}

// Told first, with the unit's opening lines: they wait for no worker.
void UnitRun::FailSlotsBeforehand(std::size_t unit) {
  UnitWork& work = work_[unit];
  for (const UnitSlot& slot : work.failed_slots) {
    host_.SlotReached(unit, slot.slot);
    if (request_.pack || slot.source == SlotSource::kIniKey) host_.AppendLog(SlotSourceLine(slot));
    host_.AppendLog(slot.failure);
    work.report.converted.push_back({slot, {}, {slot.failure}, 0, {}});
    host_.SlotDone(unit, work.report.converted.back(), {});
  }
}

void UnitRun::ReachJob(std::size_t job) {
  ReachUnitsUpTo(slots_[job].unit);
  for (; jobs_reached_ <= job; ++jobs_reached_) {
    const UnitSlot& slot = *slots_[jobs_reached_].slot;
    host_.SlotReached(slots_[jobs_reached_].unit, slot.slot);
    if (request_.pack || slot.source == SlotSource::kIniKey) {
      host_.AppendLog(SlotSourceLine(slot));
    }
  }
}

// A slot's outcome: its log, its report and its index lines join the unit's.
// An error raised in the slot (a sprite that cannot be written) fails the
// unit; an interrupt passes on.
void UnitRun::TakeOutcome(std::size_t job, SlotOutcome outcome) {
  ReachJob(job);
  SlotWork& slot = slots_[job];
  const std::size_t u = slot.unit;
  UnitWork& work = work_[u];
  std::vector<std::string>& log = slot.log;
  for (std::string& line : outcome.log_lines) {
    line = Shown(job, std::move(line));
    host_.AppendLog(line);
    log.push_back(std::move(line));
  }
  if (outcome.error) {
    try {
      std::rethrow_exception(outcome.error);
    } catch (const RunCancelled&) {
      throw;
    } catch (const std::exception& error) {
      const std::string text = Shown(job, error.what());
      work.report.errors.push_back(text);
      log.push_back(text);
      if (request_.pack) host_.AppendLog(text);
    }
  }
  work.index.insert(work.index.end(), outcome.result.index_lines.begin(),
                    outcome.result.index_lines.end());
  const std::size_t written = outcome.result.sprite_files.size();
  work.report.converted.push_back(
      {*slot.slot, std::move(outcome.result), std::move(log), written, std::move(outcome.sprites)});
  host_.SlotDone(u, work.report.converted.back(),
                 {std::move(outcome.last_sprite), work.staging->Folder()});
  if (job + 1 == work.first_job + work.job_count) FinishUnit(u);
}

// What the pool converts for a slot; made on a worker, from what stays put.
SlotJob UnitRun::JobOf(const SlotWork& slot) const {
  const UnitWork& work = work_[slot.unit];
  const AnimationSlot& row = kSlots.at(slot.slot->slot - 1);
  SlotJob job{row.anim_number, slot.slot->file, work.staging->Folder(), std::string(row.gif_name),
              std::nullopt};
  if (work.civ_colours) job.civ_colours = *work.civ_colours;
  return job;
}

// On the worker that converted the slot: a unit that moves in file by file
// moves the slot's sprites in at once, beside the other slots' work, so that
// its end waits only for liste.txt. Its staging stays put while its slots
// convert; what cannot be moved is the slot's error, which fails the unit.
void UnitRun::MoveInAhead(std::size_t job, const ConvertResult& result) const {
  const std::optional<UnitStaging>& staging = work_[slots_[job].unit].staging;
  if (!staging || !staging->MovesFileByFile()) return;
  const std::lock_guard lock(moving_);
  staging->MoveInAhead(result.sprite_files);
}

// After the unit's last slot: stale sprites, then liste.txt, as a run over
// the unit's files alone would leave them.
void UnitRun::FinishUnit(std::size_t unit) {
  UnitWork& work = work_[unit];
  UnitReport& report = work.report;
  work.finished = true;
  std::stable_sort(
      report.converted.begin(), report.converted.end(),
      [](const SlotReport& a, const SlotReport& b) { return a.filled.slot < b.filled.slot; });
  const WorkBudget::Turn turn = budget_.Take();
  if (work.staging && !report.errors.empty()) DiscardWritten(work);
  if (report.errors.empty()) {
    try {
      SaveUnit(work, request_.clean);
    } catch (const Error& error) {
      const std::string reason = work.staging->Unstaged(error.what());
      DiscardWritten(work);
      report.errors.push_back(reason);
      if (request_.pack) host_.AppendLog(reason);
    }
  }
  if (!report.errors.empty()) {
    report.result = UnitResult::kFailed;
  } else {
    report.result = report.SlotFailed() ? UnitResult::kSlotFailed : UnitResult::kDone;
    if (!request_.pack) LogUnitEnd(host_, report, start_);
  }
  work.index = IndexLines();  // a new vector: "= {}" would keep the old one's room
  host_.UnitDone(unit, report);
  LeaveSmall(report);
}

// A unit told done keeps what the table and the report show of it; its
// sprites, and with a slim report its sprites' names and index lines, go, so
// that a pack's memory does not grow with its units.
void UnitRun::LeaveSmall(UnitReport& report) const {
  for (SlotReport& slot : report.converted) {
    slot.sprites.reset();
    if (!request_.slim_finished_units) continue;
    slot.result.sprite_files = std::vector<std::string>();
    slot.result.index_lines = IndexLines();
  }
}

// The slot waited for is the one shown converting, whether or not it has
// said anything yet.
void UnitRun::Pump(std::size_t head, std::size_t blocks_done) {
  ReachJob(head);
  host_.ShowProgress(blocks_done, slots_.size() * kSpritesPerSlot,
                     work_[slots_[head].unit].report.unit.name);
  host_.PumpEvents();
}

// ffmpeg chosen and not found: said once for the run, and no unit is
// touched, so that no export folder is made for a run that cannot convert.
RunReport WithoutConverter(RunHost& host, const RunRequest& request) {
  host.AppendLog(ConverterNotFoundLine());
  host.AppendLog(ConverterHintLine(request.program_folder));
  RunReport report;
  report.pack = request.pack;
  report.converter_missing = true;
  for (const Unit& unit : request.units) {
    UnitReport& failed = report.units.emplace_back(ReportOf(unit));
    failed.unit.ini.clear();
    failed.unit.skipped_files.clear();
    failed.errors = {ConverterNotFoundLine()};
    failed.result = UnitResult::kFailed;
  }
  return report;
}

// An export root the run cannot hold stops it before its first unit: every
// unit is left unconverted, and the report says why.
RunReport StoppedRun(const RunRequest& request, std::string reason) {
  RunReport report;
  report.pack = request.pack;
  report.stopped_by = std::move(reason);
  for (const Unit& unit : request.units) report.units.push_back(ReportOf(unit));
  return report;
}

// A single run whose unit cannot convert does nothing: its front end names
// each problem as the reason the run did not start.
std::optional<RunReport> RefusedRun(const RunRequest& request) {
  RunReport report;
  for (const Unit& unit : request.units) {
    UnitReport& refused = report.units.emplace_back(ReportOf(unit));
    refused.errors = ProblemsBeforehand(unit, CivPaletteFor(request.civ_colours, unit));
    refused.result = UnitResult::kFailed;
    report.refused = report.refused || !refused.errors.empty();
  }
  if (!report.refused) return std::nullopt;
  return report;
}

// Only ffmpeg writes a temporary file, so only a run that may start it makes
// the folder: an unusable TMPDIR stops a run that chose ffmpeg, and leaves
// auto's files to the built-in converter.
ConvertSetup ConverterSetup(RunHost& host, const RunRequest& request, const std::string& found,
                            std::optional<PrivateTempFolder>& temp) {
  ConvertSetup setup;
  setup.converter = request.converter;
  setup.converter_folder = request.program_folder;
  setup.log_converter_output = request.log_converter_output;
  setup.gif_copy = request.gif_copy;
  setup.near_black = request.near_black;
  if (found.empty()) return setup;
  try {
    temp.emplace(kTempFolderPrefix);
    setup.converter_path = found;
    setup.temp_folder = temp->Folder();
  } catch (const std::exception& error) {
    if (request.converter == ConverterKind::kFfmpeg) throw;
    host.Notice(std::string(error.what()) + "; files only ffmpeg reads cannot be converted");
    setup.converter = ConverterKind::kBuiltin;
  }
  return setup;
}

}  // namespace

std::string SkippedFileLine(const std::string& file) {
  return file + ": its name fits no slot; skipped | " + file +
         ": název neodpovídá žádné animaci; přeskočen";
}

std::string SlotSourceLine(const UnitSlot& slot) {
  std::string line = std::string(kSlots.at(slot.slot - 1).slot_caption) + ": " + slot.file;
  if (slot.source == SlotSource::kIniKey) {
    line += " (INI key " + slot.key + " | klíč INI " + slot.key + ")";
  } else if (slot.source == SlotSource::kNameRule) {
    line += " (file name | název souboru)";
  }
  if (!slot.outside.empty()) {
    line += "; outside " + slot.outside + " | mimo " + slot.outside;
  }
  return line;
}

RunReport ConvertUnits(RunHost& host, const RunRequest& request) {
  if (!request.pack) {
    if (std::optional<RunReport> refused = RefusedRun(request)) return std::move(*refused);
  }
  const std::optional<std::string> found =
      ConverterFor(request.converter, request.program_folder, request.search_path);
  if (request.converter == ConverterKind::kFfmpeg && !found) {
    return WithoutConverter(host, request);
  }
  std::optional<PrivateTempFolder> temp;
  const ConvertSetup setup = ConverterSetup(host, request, found.value_or(""), temp);
  std::optional<ExportLock> lock;
  try {
    lock.emplace(ExportRootOf(request));
  } catch (const Error& error) {
    return StoppedRun(request, error.what());
  }
  return UnitRun(host, request, setup).Run();
}

}  // namespace orlanvex
