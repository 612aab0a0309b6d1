// The window's run: its unit handed to the one run on a thread of its own,
// and what the run tells brought back to the window's thread.
#include <exception>
#include <utility>

#include "convert/ffmpeg_program.h"
#include "convert/joined_text.h"
#include "platform/file_system.h"
#include "run/export_folder.h"
#include "run/slot_pool.h"
#include "run/slot_table.h"
#include "run/unit_run.h"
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
  RunThreadHost(FormLogic& logic, std::stop_token stop) : logic_(logic), stop_(std::move(stop)) {}

  void AppendLog(const std::string& text) override {
    logic_.Post([&logic = logic_, text] { logic.AppendLog(text); });
  }
  void UnitReached(std::size_t, const UnitReport& report) override {
    logic_.Post([&logic = logic_, folder = report.export_dir] {
      logic.AppendLog(ExportFolderLogLine(folder));
    });
  }
  void SlotReached(std::size_t, int slot) override {
    logic_.Post([&logic = logic_, slot] {
      logic.MarkSlotsUpTo(slot - 1, SlotMark::kPassed);
      logic.MarkSlotsUpTo(slot, SlotMark::kConverting);
    });
  }
  void SlotDone(std::size_t, const SlotReport& slot, const SlotShown& shown) override {
    logic_.Post([&logic = logic_, number = slot.slot, shown] {
      if (shown.progress) logic.view_.ShowProgress(*shown.progress);
      if (shown.sprite) logic.view_.PaintSprite(*shown.sprite);
      logic.view_.ShowSlotMark(number, SlotMark::kPassed);
    });
  }
  void PumpEvents() override {
    if (stop_.stop_requested()) throw RunCancelled(kCancelText);
  }

 private:
  FormLogic& logic_;
  std::stop_token stop_;
};

Unit FormLogic::WindowUnit() {
  Unit unit;
  unit.export_dir = ExportFolderPath(environment_.run.program_folder, view_.ExportText());
  for (const AnimationSlot& row : kSlots) {
    if (std::optional<std::string> file = SlotFile(row.slot)) {
      unit.filled.push_back({row.slot, std::move(*file), SlotSource::kGivenFile});
    }
  }
  return unit;
}

// The options are read once, here; the converter is looked for once a run.
void FormLogic::StartRun(std::vector<Unit> units) {
  const WindowRunPlaces& places = environment_.run;
  RunOptions options;
  options.convert.converter = places.converter;
  options.convert.converter_folder = places.converter_folder;
  options.convert.converter_path =
      ConverterFor(places.converter, places.converter_folder, places.search_path).value_or("");
  options.convert.temp_folder = places.temp_folder;
  options.gif_copy = view_.GifCopyChecked();
  options.near_black = view_.NearBlackChecked();
  options.jobs = DefaultJobs();
  options.keep_preview = true;
  view_.EnableCommands(false);
  running_ = true;
  next_mark_ = 1;
  run_thread_ = std::jthread([this, units = std::move(units), options](std::stop_token stop) {
    auto end = std::make_shared<RunEnd>();
    try {
      RunThreadHost host(*this, stop);
      end->report = ConvertUnits(host, units, options);
      const SheetInput input = SheetInputOf(end->report.units.front());
      if (!end->report.cancelled && end->report.units.front().IndexWritten() &&
          SheetViewer::OpensAfter(input)) {
        end->sheet = LoadSpriteSheet(input);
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

// On the window's thread, after the run's last line: the marks and the bar
// as the run left them, the summary, the sheet, and the commands back. A
// single run's unit that could not finish (its folder or a sprite could not
// be written) goes to the error report, as the error that ended the run.
void FormLogic::EndRun(const RunEnd& end) {
  run_thread_.join();
  const RunReport& report = end.report;
  if (!report.converter_missing) {
    for (const AnimationSlot& row : kSlots) view_.ShowSlotMark(row.slot, SlotMark::kPlain);
  }
  if (!report.units.empty() && !report.units.front().converted.empty()) view_.PaintBlank();
  if (end.error) {
    try {
      std::rethrow_exception(end.error);
    } catch (...) {
      ReportException();
    }
  } else if (report.converter_missing) {
    view_.ShowProgress(kProgressMax);
    view_.ShowProgressError(true);
  } else if (!report.cancelled) {
    const UnitReport& unit = report.units.front();
    if (!unit.errors.empty()) {
      view_.ShowErrorBox(JoinedText(unit.errors, "\n"));
    } else {
      view_.ShowProgress(kProgressMax);
      if (unit.SlotFailed()) view_.ShowProgressError(true);
      LogRunSummary(unit);
      if (end.sheet) {
        sheet_ = std::make_shared<SheetViewer>(*end.sheet, unit.export_dir);
        view_.ShowSpriteSheet(sheet_);
      }
    }
  }
  view_.EnableCommands(true);
  running_ = false;
  if (close_requested_) {
    close_requested_ = false;
    view_.CloseWindow();
  }
}

bool FormLogic::CloseRequested() {
  if (!running_) return true;
  close_requested_ = true;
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
