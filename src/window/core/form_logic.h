// FormLogic: what the window does, apart from how it draws. Holds the slots'
// filled state, the marks, Convert, the pickers, Reset, dropped files, the
// log's line handling, the read-only-folder fallback, closing during a run and
// the general error report; serves RunHost to the run through a FormView.
// Both the Qt view and the Win32 view are a FormView driving one FormLogic.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "run/run_host.h"
#include "run/run_state.h"
#include "window/core/form_view.h"
#include "window/core/last_folder.h"
#include "window/core/window_environment.h"

namespace orlanvex {

class FormLogic : public RunHost {
 public:
  // view must outlive this object; nothing is asked of it here.
  FormLogic(FormView& view, WindowEnvironment environment);

  // The start-up state: captions, the initial log, the bar at 0.
  void ShowInitialState();

  // The event handlers. None lets an error out: each goes to the error box.
  void ConvertClicked();
  void PickerClicked(int slot);  // the "..." button beside a slot
  void ResetClicked();
  // One FLIC file dropped on a slot's box fills that slot, whatever its name.
  void FileDropped(int slot, const std::string& path);
  // Files dropped together: one on a slot's box as FileDropped; more than one,
  // or any dropped beside the boxes (slot 0), as FilesGiven.
  void FilesDropped(int slot, const std::vector<std::string>& paths);
  // Files handed over together (a drop, the window's command line) fill the
  // slots their names name, as orlanvex-cli's files do; a file that fits no
  // slot gets one log line naming it and why.
  void FilesGiven(const std::vector<std::string>& paths);
  // A click on the preview: the last run's sprite sheet again, if it had one.
  void PreviewClicked();
  // The user asks to close the window. True: close now. False: a run holds
  // the window; the run is stopped and the window closes once it has unwound.
  bool CloseRequested();

  bool Running() const { return running_; }

  // The text a slot's path box shows: its caption, or the chosen file.
  std::string SlotPathText(int slot);

  // RunHost.
  std::optional<std::string> SlotFile(int slot) override;
  void SetSlotMark(int slot, SlotMark mark) override;
  std::string ExportName() override;
  void ShowExportFolder(const std::string& folder) override;
  void SetCommandsEnabled(bool enabled) override;
  void AppendLog(const std::string& text) override;
  int ProgressMax() override;
  void SetProgress(int position) override;
  void SetProgressError() override;
  bool GifCopyOption() override;
  bool NearBlackOption() override;
  void ShowSprite(const Surface32& sprite) override;
  void BlankPreview() override;
  void PumpEvents() override;

 private:
  void FillSlot(int slot, const std::string& path);
  void ReportException();
  void OfferSpriteSheet(const RunReport& report);

  FormView& view_;
  WindowEnvironment environment_;
  LastFolder last_folder_;
  bool folders_move_logged_ = false;
  RunState state_;                      // the run-wide state, for the life of the program
  std::shared_ptr<SheetViewer> sheet_;  // the last run's sprites, once a run wrote any

  bool running_ = false;
  bool close_requested_ = false;  // the window was closed during a run
  bool cancel_raised_ = false;    // RunCancelled already left the pump once
};

// The log's lines for text: CR LF, LF and a lone CR (the converter's progress
// lines end in CR alone) each break a line; the result separates lines by LF.
std::string LogLines(const std::string& text);

// The tooltip of a filled slot: its animation's caption and the whole path.
std::string SlotTooltip(int slot, const std::string& path);

// The log line naming the run's export folder in full, before its first line.
std::string ExportFolderLogLine(const std::string& export_folder);

}  // namespace orlanvex
