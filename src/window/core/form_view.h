// FormView: how the window draws. What a view does with its controls when
// the window's logic (FormLogic) asks; it decides nothing itself. The Qt view
// and the Win32 view serve it, each with its own controls. Text is UTF-8.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/surface32.h"
#include "window/core/sheet_viewer.h"

namespace orlanvex {

// The background a slot's path box shows during a run.
enum class SlotMark { kPlain, kConverting, kPassed };

class FormView {
 public:
  virtual ~FormView() = default;

  // Slots are numbered 1 to 13.
  virtual std::string SlotText(int slot) = 0;
  // A text longer than the box shows its start, where the slot's name is;
  // the box still holds the whole text.
  virtual void ShowSlotText(int slot, const std::string& text) = 0;
  // Empty text: no tooltip.
  virtual void ShowSlotTooltip(int slot, const std::string& text) = 0;
  virtual void ShowSlotMark(int slot, SlotMark mark) = 0;

  virtual std::string ExportText() = 0;
  virtual void ShowExportText(const std::string& text) = 0;
  virtual bool GifCopyChecked() = 0;
  virtual bool NearBlackChecked() = 0;
  virtual bool RemoveStaleChecked() = 0;
  virtual void ShowRemoveStale(bool checked) = 0;

  // The civ colours' drop-down: its items, the one at selected chosen.
  virtual void ShowCivChoices(const std::vector<std::string>& items, int selected) = 0;
  // The item chosen now; -1 when none is.
  virtual int CivChoiceSelected() = 0;

  // Convert and Reset together.
  virtual void EnableCommands(bool enabled) = 0;

  // lines: one or more lines separated by '\n', added after the last log
  // line; the newest is scrolled into view.
  virtual void AddLogLines(const std::string& lines) = 0;
  virtual void ClearLog() = 0;

  virtual void ShowProgress(int position) = 0;
  virtual void ShowProgressError(bool error) = 0;

  virtual void PaintSprite(const Surface32& sprite) = 0;
  virtual void PaintBlank() = 0;

  // Opens the non-modal result window on viewer, or brings it forward
  // showing viewer; the window keeps viewer while it is open.
  virtual void ShowSpriteSheet(std::shared_ptr<SheetViewer> viewer) = 0;

  // Shows folder in the system's file manager, its opener looked for on
  // search_path where the system has one to look for; false when it could
  // not be started.
  virtual bool OpenInFileManager(const std::string& folder, const std::string& search_path) = 0;

  // Handles the window events waiting now, then returns.
  virtual void HandleWaitingEvents() = 0;

  // Safe from any thread: call runs soon on the window's thread, in the
  // order given; never inside the caller.
  virtual void CallOnWindowThread(std::function<void()> call) = 0;

  // The modal file-open dialog titled title, opening in folder (empty: the
  // system's choice). The chosen file's full path, or nothing when none was
  // confirmed.
  virtual std::optional<std::string> AskForFile(std::string_view title,
                                                const std::string& folder) = 0;
  // The same for a civ's palette, a PCX file.
  virtual std::optional<std::string> AskForPaletteFile(std::string_view title,
                                                       const std::string& folder) = 0;
  // The general error report: a modal box titled kApplicationTitle.
  virtual void ShowErrorBox(const std::string& text) = 0;
  // The help: a modal box titled kHelpTitle showing text, lines separated by '\n'.
  virtual void ShowHelp(const std::string& text) = 0;
  // Closes the window as the user would, now that no run holds it open.
  virtual void CloseWindow() = 0;
};

}  // namespace orlanvex
