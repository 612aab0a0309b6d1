#include "run/conversion_run.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "convert/ffmpeg_program.h"
#include "convert/index_file.h"
#include "platform/file_system.h"
#include "platform/locale_time.h"
#include "run/export_folder.h"
#include "run/slot_pool.h"
#include "run/slot_table.h"
#include "run/stale_sprites.h"

namespace orlanvex {

namespace {

constexpr const char* kConvertingLine = "Converting ... | Převádim ...";
constexpr const char* kDoneLine = "Done. | Hotovo.";
constexpr const char* kErrorLine = "Error !!! | Chyba !!!";

void SetAllMarksPlain(RunHost& host) {
  for (const auto& row : kSlots) host.SetSlotMark(row.slot, SlotMark::kPlain);
}

// Every slot ends Passed, filled or not. A slot's file is asked for when the
// run reaches it, so a file picked for a later slot during the run still counts.
std::vector<SlotReport> ConvertFilledSlots(RunHost& host, RunState& state,
                                           const std::string& export_dir, IndexLines& index,
                                           const ConvertSetup& setup) {
  std::vector<SlotReport> reports;
  for (const auto& row : kSlots) {
    if (std::optional<std::string> file = host.SlotFile(row.slot)) {
      host.SetSlotMark(row.slot, SlotMark::kConverting);
      state.slot = {row.anim_number, std::move(*file), export_dir, std::string(row.gif_name)};
      ConvertResult result = Convert(state.slot, host, setup);
      index.insert(index.end(), result.index_lines.begin(), result.index_lines.end());
      if (result.status == ConvertStatus::kFailed) state.convert_failed = true;
      host.SlotSpritesWritten(export_dir, result.sprite_files);
      reports.push_back({row.slot, state.slot.source_path, std::move(result)});
    }
    host.SetSlotMark(row.slot, SlotMark::kPassed);
  }
  return reports;
}

void ReplayOutcome(RunHost& host, const SlotOutcome& outcome, IndexLines& index) {
  for (const std::string& line : outcome.log_lines) host.AppendLog(line);
  if (outcome.last_progress) host.SetProgress(*outcome.last_progress);
  index.insert(index.end(), outcome.result.index_lines.begin(), outcome.result.index_lines.end());
  if (outcome.error) std::rethrow_exception(outcome.error);
}

// The same through the worker pool: the files are all asked for at the
// start, and each slot's log lines, progress and index lines reach the host
// in table order once the slot is done, as the slot after slot run gives them.
std::vector<SlotReport> ConvertFilledSlotsInPool(RunHost& host, RunState& state,
                                                 const std::string& export_dir, IndexLines& index,
                                                 const PoolSetup& pool) {
  std::vector<SlotJob> jobs;
  std::vector<int> slots;
  for (const auto& row : kSlots) {
    if (std::optional<std::string> file = host.SlotFile(row.slot)) {
      jobs.push_back({row.anim_number, std::move(*file), export_dir, std::string(row.gif_name)});
      slots.push_back(row.slot);
    }
  }
  std::vector<SlotReport> reports;
  int next_mark = 1;
  // Slots before the one now shown are Passed, that one Converting.
  const auto reach = [&host, &next_mark, &slots](std::size_t i) {
    for (; next_mark < slots[i]; ++next_mark) host.SetSlotMark(next_mark, SlotMark::kPassed);
    if (next_mark == slots[i]) host.SetSlotMark(next_mark++, SlotMark::kConverting);
  };
  ConvertInPool(
      jobs, pool,
      [&](std::size_t i, const std::string& line) {
        reach(i);
        host.AppendLog(line);
      },
      [&](std::size_t i, SlotOutcome outcome) {
        reach(i);
        state.slot = jobs[i];
        ReplayOutcome(host, outcome, index);
        if (outcome.result.status == ConvertStatus::kFailed) state.convert_failed = true;
        host.SlotSpritesWritten(export_dir, outcome.result.sprite_files);
        reports.push_back({slots[i], jobs[i].source_path, std::move(outcome.result)});
        host.SetSlotMark(slots[i], SlotMark::kPassed);
      },
      [&host](std::size_t) { host.PumpEvents(); });
  for (; next_mark <= kSlotCount; ++next_mark) host.SetSlotMark(next_mark, SlotMark::kPassed);
  return reports;
}

// Counted every run; removed only when asked, just before the new index is
// saved, so that a run that stops part way leaves the old index with the
// files it lists.
void SettleStaleSprites(RunReport& report, bool remove) {
  std::set<std::string> written;
  for (const SlotReport& slot : report.converted) {
    written.insert(slot.result.sprite_files.begin(), slot.result.sprite_files.end());
  }
  report.stale_sprites = StaleSpriteFiles(report.export_dir, written);
  if (!remove) return;
  report.removed_sprites = RemoveSpriteFiles(report.export_dir, report.stale_sprites);
  report.stale_sprites = StaleSpriteFiles(report.export_dir, written);
}

bool ConverterMissing(RunHost& host, const std::optional<std::string>& converter,
                      const std::string& converter_folder) {
  if (converter) return false;
  host.AppendLog(ConverterNotFoundLine());
  host.AppendLog(ConverterHintLine(converter_folder));
  host.SetProgress(host.ProgressMax());
  host.SetProgressError();
  return true;
}

}  // namespace

std::size_t RunReport::SpritesWritten() const {
  std::size_t count = 0;
  for (const SlotReport& slot : converted) count += slot.result.sprite_files.size();
  return count;
}

bool RunReport::SlotWithoutSprites() const {
  return std::any_of(converted.begin(), converted.end(),
                     [](const SlotReport& slot) { return slot.result.sprite_files.empty(); });
}

RunReport RunConversion(RunHost& host, RunState& state, const RunEnvironment& env) {
  RunReport report;
  // auto looks for ffmpeg too, but does without it: only a slot that needs
  // it fails for its want.
  std::optional<std::string> converter;
  if (env.converter != ConverterKind::kBuiltin) {
    converter = FindConverter(env.converter_folder, env.search_path);
  }
  if (env.converter == ConverterKind::kFfmpeg &&
      ConverterMissing(host, converter, env.converter_folder)) {
    report.outcome = RunOutcome::kNoConverter;
    return report;
  }

  IndexLines index;
  report.export_dir = ExportFolderPath(env.program_folder, host.ExportName());
  const std::string& export_dir = report.export_dir;
  host.ShowExportFolder(export_dir);
  PrepareWritableFolder(export_dir);
  host.SetCommandsEnabled(false);
  host.AppendLog(kConvertingLine);
  state.convert_failed = false;
  // A steady clock: a clock change during the run cannot bend the elapsed time.
  const auto start = std::chrono::steady_clock::now();

  const ConvertSetup setup{converter.value_or(""), env.temp_folder, env.log_converter_output,
                           env.converter, env.converter_folder};
  try {
    report.converted = env.jobs > 0
                           ? ConvertFilledSlotsInPool(
                                 host, state, export_dir, index,
                                 {env.jobs, setup, host.GifCopyOption(), host.NearBlackOption()})
                           : ConvertFilledSlots(host, state, export_dir, index, setup);
    SettleStaleSprites(report, env.remove_stale_sprites);
    SaveIndexFile(export_dir + kPathSeparator + kIndexFileName, index);
  } catch (...) {
    // Give the window back before the error reaches the error report, or
    // Convert and Reset would stay disabled until the program ends. No index
    // file and no closing lines: the run did not finish.
    SetAllMarksPlain(host);
    host.SetCommandsEnabled(true);
    throw;
  }
  SetAllMarksPlain(host);
  host.SetProgress(host.ProgressMax());
  if (state.convert_failed) {
    host.SetProgressError();
    host.AppendLog(kErrorLine);
  } else {
    host.AppendLog(kDoneLine);
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  host.AppendLog(FormatElapsedTime(elapsed, UserLongTimeFormat()));
  host.SetCommandsEnabled(true);
  report.outcome = state.convert_failed ? RunOutcome::kSlotFailed : RunOutcome::kDone;
  return report;
}

}  // namespace orlanvex
