#include "run/pack_run.h"

#include <algorithm>
#include <exception>
#include <set>

#include "convert/index_file.h"
#include "convert/slot_flic.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "run/slot_pool.h"
#include "run/slot_table.h"
#include "run/stale_sprites.h"

namespace orlanvex {

namespace {

// One unit on its way through the pool.
struct UnitWork {
  UnitReport report;
  IndexLines index;
  std::size_t first_job = 0;  // its slots' place in the pool's list
  std::size_t job_count = 0;
};

std::string ExportDirOf(const std::string& export_root, const PackUnit& unit) {
  if (unit.relative_path.empty()) return export_root;
  // An empty export name leaves the root ending in its separator.
  if (!export_root.empty() && export_root.back() == kPathSeparator) {
    return export_root + unit.relative_path;
  }
  return export_root + kPathSeparator + unit.relative_path;
}

// Anything that keeps the whole unit from converting, found before any work:
// two files for one slot, a file that cannot be read, no file that fits a
// slot, an export folder that cannot be made or written.
std::vector<std::string> UnitProblems(const PackUnit& unit, const std::string& export_dir) {
  std::vector<std::string> problems = unit.clashes;
  bool any_slot = false;
  for (const auto& file : unit.slot_files) {
    if (!file) continue;
    any_slot = true;
    if (const std::optional<std::string> problem = FlicFileUnreadable(*file)) {
      problems.push_back(*problem);
    }
  }
  if (!any_slot && problems.empty()) problems.push_back(unit.folder + ": no file named for a slot");
  if (!problems.empty()) return problems;
  try {
    PrepareWritableFolder(export_dir);
  } catch (const Error& error) {
    problems.push_back(error.what());
  }
  return problems;
}

// The unit's slots appended to the pool's list, or its problems noted.
UnitWork PlanUnit(const PackUnit& unit, const std::string& export_root, std::vector<SlotJob>& jobs,
                  std::vector<int>& job_slots) {
  UnitWork work;
  work.report.name = unit.Name();
  work.report.folder = unit.folder;
  work.report.export_dir = ExportDirOf(export_root, unit);
  work.report.skipped_files = unit.unknown_files;
  work.report.errors = UnitProblems(unit, work.report.export_dir);
  if (!work.report.errors.empty()) {
    work.report.result = UnitResult::kFailed;
    return work;
  }
  work.first_job = jobs.size();
  for (const auto& row : kSlots) {
    if (const auto& file = unit.slot_files[row.slot - 1]) {
      jobs.push_back({row.anim_number, *file, work.report.export_dir, std::string(row.gif_name)});
      job_slots.push_back(row.slot);
    }
  }
  work.job_count = jobs.size() - work.first_job;
  return work;
}

std::string UnitLine(const std::string& name) {
  return "Unit " + name + " | Jednotka " + name;
}

std::string SkippedLine(const std::string& file) {
  return file + ": its name fits no slot; skipped | " + file +
         ": název neodpovídá žádné animaci; přeskočen";
}

void LogUnitStart(PackHost& host, const UnitReport& report) {
  host.AppendLog(UnitLine(report.name));
  for (const std::string& file : report.skipped_files) host.AppendLog(SkippedLine(file));
  for (const std::string& error : report.errors) host.AppendLog(error);
}

// A slot's outcome: its log, its index lines and its report join the unit's.
// An error raised in the slot (a sprite that cannot be written) fails the
// unit; an interrupt passes on.
void TakeOutcome(PackHost& host, UnitWork& work, int slot, const SlotJob& job,
                 SlotOutcome outcome) {
  for (const std::string& line : outcome.log_lines) host.AppendLog(line);
  work.index.insert(work.index.end(), outcome.result.index_lines.begin(),
                    outcome.result.index_lines.end());
  if (outcome.error) {
    try {
      std::rethrow_exception(outcome.error);
    } catch (const RunCancelled&) {
      throw;
    } catch (const std::exception& error) {
      work.report.errors.push_back(error.what());
      host.AppendLog(error.what());
    }
  }
  work.report.converted.push_back({slot, job.source_path, std::move(outcome.result)});
}

// After the unit's last slot: stale sprites, then liste.txt, as a run over
// the unit's files alone would leave them.
void FinishUnit(PackHost& host, UnitWork& work, bool remove_stale) {
  UnitReport& report = work.report;
  if (!report.errors.empty()) {
    report.result = UnitResult::kFailed;
    return;
  }
  try {
    std::set<std::string> written;
    for (const SlotReport& slot : report.converted) {
      written.insert(slot.result.sprite_files.begin(), slot.result.sprite_files.end());
    }
    report.stale_sprites = StaleSpriteFiles(report.export_dir, written);
    if (remove_stale) {
      report.removed_sprites = RemoveSpriteFiles(report.export_dir, report.stale_sprites);
      report.stale_sprites = StaleSpriteFiles(report.export_dir, written);
    }
    SaveIndexFile(report.export_dir + kPathSeparator + kIndexFileName, work.index);
  } catch (const Error& error) {
    report.errors.push_back(error.what());
    host.AppendLog(error.what());
    report.result = UnitResult::kFailed;
    return;
  }
  const bool slot_without_sprites =
      std::any_of(report.converted.begin(), report.converted.end(),
                  [](const SlotReport& slot) { return slot.result.sprite_files.empty(); });
  report.result = slot_without_sprites ? UnitResult::kSlotFailed : UnitResult::kDone;
}

}  // namespace

std::size_t UnitReport::SpritesWritten() const {
  std::size_t count = 0;
  for (const SlotReport& slot : converted) count += slot.result.sprite_files.size();
  return count;
}

PackReport RunPack(PackHost& host, const std::vector<PackUnit>& units, const PackEnvironment& env) {
  std::vector<SlotJob> jobs;
  std::vector<int> job_slots;
  std::vector<UnitWork> work;
  std::vector<std::size_t> unit_of_job;
  for (const PackUnit& unit : units) {
    work.push_back(PlanUnit(unit, env.export_root, jobs, job_slots));
    unit_of_job.resize(jobs.size(), work.size() - 1);
  }
  std::size_t logged_units = 0;  // units whose opening lines are in the log
  const auto reach_unit = [&](std::size_t u) {
    for (; logged_units <= u && logged_units < work.size(); ++logged_units) {
      LogUnitStart(host, work[logged_units].report);
    }
  };
  PackReport report;
  try {
    ConvertInPool(
        jobs, {env.jobs, env.convert, env.gif_copy, env.near_black},
        [&](std::size_t i, const std::string& line) {
          reach_unit(unit_of_job[i]);
          host.AppendLog(line);
        },
        [&](std::size_t i, SlotOutcome outcome) {
          UnitWork& unit = work[unit_of_job[i]];
          reach_unit(unit_of_job[i]);
          TakeOutcome(host, unit, job_slots[i], jobs[i], std::move(outcome));
          if (i + 1 == unit.first_job + unit.job_count) {
            FinishUnit(host, unit, env.remove_stale_sprites);
          }
        },
        [&](std::size_t blocks_done) {
          const std::size_t u = logged_units == 0 ? unit_of_job[0] : logged_units - 1;
          host.ShowPackProgress(blocks_done, jobs.size() * kSpritesPerSlot, work[u].report.name);
          host.PumpEvents();
        });
    reach_unit(work.size());
    if (!jobs.empty()) {
      const std::size_t total = jobs.size() * kSpritesPerSlot;
      host.ShowPackProgress(total, total, work[unit_of_job.back()].report.name);
    }
  } catch (const RunCancelled& cancelled) {
    report.cancelled = true;
    report.cancel_reason = cancelled.what();
  }
  for (UnitWork& unit : work) report.units.push_back(std::move(unit.report));
  return report;
}

}  // namespace orlanvex
