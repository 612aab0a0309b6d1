// The window's run: its unit handed to the one run on a thread of its own,
// and what the run tells brought back to the window's thread.
#include <exception>
#include <utility>

#include "convert/convert_host.h"
#include "convert/joined_text.h"
#include "platform/file_system.h"
#include "run/export_folder.h"
#include "run/pack_summary.h"
#include "run/run_verdict.h"
#include "run/slot_table.h"
#include "run/unit_run.h"
#include "sheet/sheet_input.h"
#include "sheet/sprite_sheet.h"
#include "window/core/form_logic.h"
#include "window/core/form_texts.h"

namespace orlanvex {

// What the run thread leaves for the window once the run is over: the
// report, the sheet drawn from it when it wrote sprites, or the error that
// escaped.
struct FormLogic::RunEnd {
  RunReport report;
  std::optional<SpriteSheet> sheet;
  std::exception_ptr error;
};

// The run thread's host: everything it is told goes into the channel for
// the window's thread; the pump only looks for a stop request.
class FormLogic::RunThreadHost : public RunHost {
 public:
  RunThreadHost(FormLogic& logic, std::stop_token stop, bool pack)
      : logic_(logic), stop_(std::move(stop)), pack_(pack) {}

  void AppendLog(const std::string& text) override {
    logic_.Post([&logic = logic_, text] { logic.AppendLog(text); });
  }
  // A pack's export root was named once, before its first unit.
  void UnitReached(std::size_t unit, const UnitReport& report) override {
    if (pack_) {
      // A unit found unfit before any work is over as soon as it is reached.
      if (report.errors.empty()) {
        logic_.Post([&logic = logic_, unit] { logic.PackUnitReached(unit); });
      }
      return;
    }
    logic_.Post([&logic = logic_, folder = report.unit.export_dir] {
      logic.AppendLog(ExportFolderLogLine(folder));
    });
  }
  // The slot boxes are a single run's; a pack's rows show its units.
  void SlotReached(std::size_t, int slot) override {
    if (pack_) return;
    logic_.Post([&logic = logic_, slot] {
      logic.MarkSlotsUpTo(slot - 1, SlotMark::kPassed);
      logic.MarkSlotsUpTo(slot, SlotMark::kConverting);
    });
  }
  void SlotDone(std::size_t, const SlotReport& slot, const SlotShown& shown) override {
    logic_.Post([&logic = logic_, number = slot.filled.slot, shown, pack = pack_] {
      if (shown.sprite) logic.view_.PaintSprite(*shown.sprite);
      if (pack) return;
      logic.view_.ShowSlotMark(number, SlotMark::kPassed);
    });
  }
  // A single run's sheet takes the sprites as they were made; a pack's
  // rows open theirs later, from the files, so that it holds none.
  void UnitDone(std::size_t unit, const UnitReport& report) override {
    if (!pack_) {
      sheet_sprites_ = SheetSpritesOf(report);
      return;
    }
    logic_.Post([&logic = logic_, unit, report] { logic.PackUnitDone(unit, report); });
  }
  SheetSprites TakeSheetSprites() { return std::move(sheet_sprites_); }
  // The bar stands for all of the run's work, a pack's or a single run's.
  void ShowProgress(std::size_t blocks_done, std::size_t blocks_total,
                    const std::string&) override {
    if (blocks_total == 0) return;
    const int position = static_cast<int>(blocks_done * kProgressMax / blocks_total);
    if (position == shown_position_) return;
    shown_position_ = position;
    logic_.Post([&logic = logic_, position] { logic.view_.ShowProgress(position); });
  }
  void PumpEvents() override {
    if (stop_.stop_requested()) throw RunCancelled(logic_.cancel_text_.load());
  }

 private:
  FormLogic& logic_;
  std::stop_token stop_;
  bool pack_;
  int shown_position_ = -1;
  SheetSprites sheet_sprites_;
};

Unit FormLogic::WindowUnit() {
  Unit unit;
  unit.export_dir = UnitExportFolder(ExportRoot(), unit_name_);
  for (const AnimationSlot& row : kSlots) {
    std::optional<std::string> file = SlotFile(row.slot);
    if (!file) continue;
    const auto from_unit = unit_slots_.find(row.slot);
    if (from_unit != unit_slots_.end() && from_unit->second.file == *file) {
      unit.filled.push_back(from_unit->second);
    } else {
      unit.filled.push_back({row.slot, std::move(*file), SlotSource::kGivenFile});
    }
  }
  return unit;
}

// The options are read once, here, as Convert is pressed.
void FormLogic::StartRun(std::vector<Unit> units, bool pack) {
  const WindowRunPlaces& places = environment_.run;
  RunRequest request;
  request.units = std::move(units);
  request.pack = pack;
  request.export_root = ExportRoot();
  request.converter = places.converter;
  request.program_folder = places.converter_folder;
  request.search_path = places.search_path;
  request.gif_copy = view_.GifCopyChecked();
  request.near_black = view_.NearBlackChecked();
  request.clean = view_.RemoveStaleChecked();
  request.civ_colours = ChosenCivColours();
  request.keep_preview = true;
  request.keep_sprites = !pack;
  EnableRunCommands(true);
  running_ = true;
  pack_run_ = pack;
  cancel_text_ = kCancelText;
  next_mark_ = 1;
  run_thread_ = std::jthread([this, request = std::move(request)](std::stop_token stop) {
    auto end = std::make_shared<RunEnd>();
    try {
      RunThreadHost host(*this, stop, request.pack);
      end->report = ConvertUnits(host, request);
      const UnitReport& unit = end->report.units.front();
      if (!request.pack && !end->report.cancelled && unit.IndexWritten() &&
          SheetViewer::OpensAfter(unit)) {
        end->sheet = LoadSpriteSheet(unit, host.TakeSheetSprites());
      }
    } catch (...) {
      end->error = std::current_exception();
    }
    Post([this, end] { EndRun(*end); });
  });
}

void FormLogic::Post(RunChannel::Event event) {
  if (channel_.Push(std::move(event))) view_.CallOnWindowThread([this] { TakeRunEvents(); });
}

void FormLogic::TakeRunEvents() {
  for (const RunChannel::Event& event : channel_.TakeAll()) event();
}

// Every slot before the one now shown is Passed, that one Converting: the
// slots the run leaves out pass as the run goes by them.
void FormLogic::MarkSlotsUpTo(int slot, SlotMark mark) {
  for (; next_mark_ <= slot; ++next_mark_) view_.ShowSlotMark(next_mark_, mark);
}

// On the window's thread, after the run's last line: the marks, the bar and
// the pack's rows as the run left them, the summary, and the commands back.
void FormLogic::EndRun(const RunEnd& end) {
  run_thread_.join();
  if (!end.error && !end.report.stopped_by.empty()) {
    AppendLog(end.report.stopped_by);
    view_.ShowErrorBox(end.report.stopped_by);
  } else if (pack_run_) {
    EndPackRun(end);
  } else {
    EndSingleRun(end);
  }
  EnableRunCommands(false);
  running_ = false;
  if (close_requested_) {
    close_requested_ = false;
    view_.CloseWindow();
  }
}

// A single run's unit that could not finish (its folder or a sprite could
// not be written) goes to the error report, as the error that ended the run.
// Slot files that cannot be converted refuse the run the same way, before
// it starts.
void FormLogic::EndSingleRun(const RunEnd& end) {
  const RunReport& report = end.report;
  if (!report.converter_missing) {
    for (const AnimationSlot& row : kSlots) view_.ShowSlotMark(row.slot, SlotMark::kPlain);
  }
  if (!report.units.empty() && !report.units.front().converted.empty()) view_.PaintBlank();
  if (end.error) {
    ReportRunError(end.error);
    return;
  }
  const RunVerdict verdict = VerdictOf(report);
  ShowBarEnd(verdict);
  const UnitReport& unit = report.units.front();
  switch (verdict.exit) {
    case RunExit::kCancelled:
      if (!close_requested_) AppendLog(report.cancel_reason);
      break;
    case RunExit::kRefused:
    case RunExit::kError:
      view_.ShowErrorBox(JoinedText(unit.errors, "\n"));
      break;
    case RunExit::kDone:
    case RunExit::kFailed:
      if (report.converter_missing) break;
      LogRunSummary(unit);
      if (end.sheet) {
        sheet_ = std::make_shared<SheetViewer>(*end.sheet, unit.unit.export_dir);
        view_.ShowSpriteSheet(sheet_);
      }
      break;
  }
}

void FormLogic::ShowBarEnd(const RunVerdict& verdict) {
  if (verdict.bar_to_end) view_.ShowProgress(kProgressMax);
  if (verdict.bar_error) view_.ShowProgressError(true);
}

void FormLogic::ReportRunError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (...) {
    ReportException();
  }
}

// After a pack's last line: every row as the run left its unit, what went
// short, the stale sprites, the totals and each failed unit with its
// reasons, and why it stopped. Not the command line's table: its columns
// do not line up in the log's proportional font, and it wraps.
void FormLogic::EndPackRun(const RunEnd& end) {
  if (end.error) {
    ReportRunError(end.error);
    return;
  }
  const RunReport& report = end.report;
  view_.PaintBlank();
  pack_report_ = report;
  for (std::size_t i = 0; i < report.units.size(); ++i) PackUnitDone(i, report.units[i]);
  if (!report.converter_missing) {
    for (const std::string& line : PackWarningLines(report)) AppendLog(line);
    for (const std::string& line : PackStaleLines(report, StaleSpriteHint::kRemoveBox)) {
      AppendLog(line);
    }
    AppendLog(PackTotalsLine(report));
    for (const std::string& line : FailedUnitLines(report)) AppendLog(line);
    if (report.cancelled && !close_requested_) AppendLog(report.cancel_reason);
  }
  ShowBarEnd(VerdictOf(report));
}

// running: only Stop may be pressed.
void FormLogic::EnableRunCommands(bool running) {
  view_.EnableCommands(!running);
  if (packs_ == nullptr) return;
  packs_->EnablePackCommands(!running);
  packs_->EnableStop(running);
}

bool FormLogic::CloseRequested() {
  if (!running_) return true;
  close_requested_ = true;
  cancel_text_ = kCancelText;
  run_thread_.request_stop();
  return false;
}

void FormLogic::StopRun() {
  if (!run_thread_.joinable()) return;
  run_thread_.request_stop();
  run_thread_.join();
  channel_.TakeAll();
  running_ = false;
}

}  // namespace orlanvex
