// FormLogic: what the window does, apart from how it draws. Holds the slots'
// filled state, the marks, Convert, the pickers, Reset, dropped files, the
// log's line handling and the run's summary in it, the read-only-folder
// fallback, closing during a run and the general error report.
// Convert hands the window's unit to the one run every front end uses, on a
// thread of its own; what the run tells comes back through a RunChannel and
// reaches the view on the window's thread, in slot order.
// Both the Qt view and the Win32 view are a FormView driving one FormLogic.
#pragma once

#include <array>
#include <atomic>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "run/run_report.h"
#include "run/run_verdict.h"
#include "run/slot_table.h"
#include "run/unit.h"
#include "run/unit_run.h"
#include "window/core/form_view.h"
#include "window/core/last_folder.h"
#include "window/core/pack_view.h"
#include "window/core/run_channel.h"
#include "window/core/window_environment.h"
#include "window/core/window_settings.h"

namespace orlanvex {

class FormLogic {
 public:
  // view and packs must outlive this object; nothing is asked of them here.
  // packs: the view's pack table and commands; nullptr for a view without
  // them, which then offers no pack.
  FormLogic(FormView& view, WindowEnvironment environment, PackView* packs = nullptr);
  virtual ~FormLogic();
  FormLogic(const FormLogic&) = delete;
  FormLogic& operator=(const FormLogic&) = delete;

  // The start-up state: captions, the initial log, the bar at 0, and what
  // the settings kept: the export name, the stale sprites' box and the civ
  // colours.
  void ShowInitialState();
  // The client area the window opens with: the size it was closed at.
  ClientSize StartSize() const { return settings_.size; }
  // The window is closing at that size (not maximised): its settings are kept.
  void WindowClosing(ClientSize size);

  // The event handlers. None lets an error out: each goes to the error box.
  // Convert takes the slots, the export name and the options as they are
  // now; a file picked or an option changed during the run counts next time.
  void ConvertClicked();
  void PickerClicked(int slot);  // the "..." button beside a slot
  void ResetClicked();
  // The "..." beside the civ colours: a PCX file picked is added to the
  // drop-down and chosen. The run reads it, and says what is wrong with it.
  void CivPickerClicked();
  // The civ colours the drop-down chooses now, as the run is asked for them.
  CivColours ChosenCivColours();
  // One FLIC file dropped on a slot's box fills that slot, whatever its name.
  void FileDropped(int slot, const std::string& path);
  // Files dropped together: one on a slot's box as FileDropped; more than one,
  // or any dropped beside the boxes (slot 0), as FilesGiven.
  void FilesDropped(int slot, const std::vector<std::string>& paths);
  // Files handed over together (a drop, the window's command line) fill the
  // slots their names name, as orlanvex-cli's files do; a file that fits no
  // slot gets one log line naming it and why.
  void FilesGiven(const std::vector<std::string>& paths);
  // Pack…: a folder dialog; a folder picked that holds units lists them in
  // the pack table, whose run Convert then starts.
  void PackClicked();
  // A folder given (dropped, or on the window's command line): one holding
  // more than one unit opens as a pack, one holding a single unit fills the
  // slots with its files.
  void FolderGiven(const std::string& folder);
  // Unit…: an INI file dialog; the INI's unit fills the slots.
  void UnitClicked();
  // An INI or a unit folder (picked, dropped, on the command line) fills the
  // slots, every other slot emptied; each slot's tooltip and log line name
  // the INI key that filled it.
  void UnitGiven(const std::string& ini_or_folder);
  // Stop: the run ends cleanly; units not done are marked not converted.
  void StopClicked();
  // A double click on a pack row: that unit's sprite sheet in the result window.
  void PackRowActivated(std::size_t row);
  // The export root in the system's file manager.
  void OpenExportRootClicked();
  // Every "Open export folder" button's click, the result window's too:
  // folder in the system's file manager, or a log line saying why it is not
  // shown (not there yet; no file manager, and what to install for one).
  void OpenFolderClicked(const std::string& folder);
  // A click on a pack table's heading sorts the rows by that column (see
  // SortedRowOrder); a second click on the same one reverses them.
  void PackHeadingClicked(int column);
  // F1: the help box.
  void HelpRequested();
  bool PackMode() const { return !pack_folder_.empty(); }

  // A click on the preview: the last run's sprite sheet again, if it had one.
  void PreviewClicked();
  // The user asks to close the window. True: close now. False: a run holds
  // the window; the run is stopped and the window closes once it has ended.
  bool CloseRequested();

  bool Running() const { return running_; }

  // The text a slot's path box shows: its caption, or the slot's name and
  // the chosen file's (SlotBoxText).
  std::string SlotPathText(int slot);
  // The slot's FLIC file, or nothing when the slot is not filled.
  std::optional<std::string> SlotFile(int slot);

  // Adds text to the log, its line breaks as LogLines makes them.
  void AppendLog(const std::string& text);

 protected:
  // Stops a run still going and waits for its thread: for a view's
  // destructor, before the view's controls go.
  void StopRun();

 private:
  class RunThreadHost;
  struct RunEnd;

  Unit WindowUnit();
  std::string ExportRoot();
  void StartRun(std::vector<Unit> units, bool pack);
  void Post(RunChannel::Event event);
  void TakeRunEvents();
  void MarkSlotsUpTo(int slot, SlotMark mark);
  void EndRun(const RunEnd& end);
  void EndSingleRun(const RunEnd& end);
  void EndPackRun(const RunEnd& end);
  void ShowBarEnd(const RunVerdict& verdict);
  void ReportRunError(const std::exception_ptr& error);
  void EnableRunCommands(bool running);
  // Pack mode.
  void ShowPack(const std::string& folder, std::vector<Unit> units);
  void LeavePack();
  void FillUnit(const Unit& unit);
  void ConvertPack();
  void ShowPackRow(std::size_t unit, PackRow row);
  void PackUnitReached(std::size_t unit);
  void PackUnitDone(std::size_t unit, const UnitReport& report);
  void FillSlot(int slot, const std::string& path);
  void ReportException();
  void ClearSlot(int slot);
  std::size_t ShownRowOf(std::size_t unit) const;
  // The next dialog opens in the folder of the file chosen in this one; a
  // failure to remember it is told in the log.
  void RememberFolderOf(const std::string& chosen);
  void LogRunSummary(const UnitReport& unit);

  FormView& view_;
  PackView* packs_;
  WindowEnvironment environment_;
  LastFolder last_folder_;
  bool folders_move_logged_ = false;
  std::shared_ptr<SheetViewer> sheet_;  // the last run's sprites, once a run wrote any
  // The slots a unit filled, by slot, while their boxes still show its
  // files: the run says which INI key named each.
  std::map<int, UnitSlot> unit_slots_;
  // The unit whose folder or INI filled the slots, until Reset or loose
  // files given together replace it; its run writes into its own folder
  // under the export root. Empty for loose slot files.
  std::string unit_name_;
  std::string pack_folder_;         // the pack shown; empty outside pack mode
  std::vector<Unit> pack_units_;    // as the table lists them
  std::vector<PackRow> pack_rows_;  // in the units' order
  // The units' indices in the order the table shows them.
  std::vector<std::size_t> pack_order_;
  int sort_column_ = -1;  // the column the rows are sorted by; -1 the units' order
  bool sort_reversed_ = false;
  std::array<std::optional<std::string>, kSlotCount> slot_files_;
  std::string civ_file_;     // the PCX file the drop-down lists last; empty: none
  WindowSettings settings_;  // as read at the start, then as last kept
  bool settings_refusal_told_ = false;
  RunReport pack_report_;  // the last pack run's, for its rows' sheets

  bool running_ = false;
  bool close_requested_ = false;  // the window was closed during a run
  bool pack_run_ = false;         // the run is the pack table's
  int next_mark_ = 1;             // the first slot the run's marks have not passed
  // Why the run was stopped, for its report: read on the run thread.
  std::atomic<const char*> cancel_text_;
  RunChannel channel_;
  std::jthread run_thread_;  // last: stopped and joined before the rest goes
};

// The log's lines for text: CR LF, LF and a lone CR (the converter's progress
// lines end in CR alone) each break a line; the result separates lines by LF.
std::string LogLines(const std::string& text);

// The tooltip of a filled slot: its animation's caption and the whole path.
std::string SlotTooltip(int slot, const std::string& path);

// The path box of a filled slot: the slot's name, the file's name and the
// INI key that named it, if one did: "Walk: MountedWarriorRun.flc (RUN)".
std::string SlotBoxText(int slot, const std::string& path, const std::string& key);

// The log line naming the run's export folder in full, before its first line.
std::string ExportFolderLogLine(const std::string& export_folder);

}  // namespace orlanvex
