/*
 * Turns the window's events into changes of the slots' files and into what the view shows. Dropped
 * or picked files end in FillSlot, which keeps slot_files_ and the box's text and tooltip in step;
 * a folder or an INI goes to its own handler instead. running_ holds back what must not happen
 * during a run, such as a second Convert. Handlers catch what is thrown beneath them and pass it
 * to ReportException, which shows it in the error box.
 */
#include "window/core/form_logic.h"

#include <exception>

#include "platform/file_manager.h"
#include "platform/file_system.h"
#include "run/run_summary.h"
#include "run/slot_file_names.h"
#include "run/slot_table.h"
#include "run/unit_folder.h"
#include "window/core/civ_choice.h"
#include "window/core/form_texts.h"
#include "window/core/slot_assignment.h"
#include "window/core/window_help.h"

namespace orlanvex {

namespace {

std::string NoFolderLine(const std::string& folder) {
  return folder + ": the folder does not exist yet | adresář zatím neexistuje";
}

// Without xdg-open a Linux system has no file manager to start; the line
// says what to install.
std::string FileManagerFailedLine(const std::string& folder, const std::string& search_path) {
  const std::string line =
      folder + ": the file manager could not be started | správce souborů nelze spustit";
  // Empty when there is nothing to install; the line then ends without a hint.
  const std::string missing = MissingFileManager(search_path);
  return missing.empty() ? line : line + ": " + missing;
}

}  // namespace

// A CR followed by LF is dropped and its LF kept, while any other CR becomes an LF, one at the
// very end too: "a\r\nb\rc" gives "a\nb\nc".
std::string LogLines(const std::string& text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      lines += text[i];
    } else if (i + 1 == text.size() || text[i + 1] != '\n') {
      lines += '\n';
    }
  }
  return lines;
}

// Slots count from 1 and kSlots from 0, hence slot - 1 here and below.
std::string SlotTooltip(int slot, const std::string& path) {
  return std::string(kSlots.at(slot - 1).slot_caption) + ": " + path;
}

// The slot's English name: its caption up to " / ".
std::string SlotBoxText(int slot, const std::string& path, const std::string& key) {
  const std::string_view caption = kSlots.at(slot - 1).slot_caption;
  // A caption without " / " is kept whole, as find then gives npos and substr runs to the end.
  std::string text(caption.substr(0, caption.find(" / ")));
  text += ": " + FromFsPath(ToFsPath(path).filename());
  if (!key.empty()) text += " (" + key + ")";
  return text;
}

std::string ExportFolderLogLine(const std::string& export_folder) {
  return "Export folder: " + export_folder + " | Adresář exportu: " + export_folder;
}

// The later initialisers read environment_, not the parameter, which has been moved from by then;
// this relies on environment_ being declared before last_folder_ and settings_.
FormLogic::FormLogic(FormView& view, WindowEnvironment environment, PackView* packs)
    : view_(view),
      packs_(packs),
      environment_(std::move(environment)),
      last_folder_(environment_.last_folder_file),
      settings_(ReadWindowSettings(environment_.settings_file)),
      cancel_text_(kCancelText) {}

// The run's thread must have ended before the members it works with are destroyed.
FormLogic::~FormLogic() {
  StopRun();
}

void FormLogic::ShowInitialState() {
  for (const AnimationSlot& row : kSlots) ClearSlot(row.slot);
  view_.ShowExportText(settings_.export_name);
  view_.ShowRemoveStale(settings_.remove_stale);
  // Set before the items are built: a kept PCX file is selected at kPaletteFileIndex, an item that
  // exists only when civ_file_ is not empty.
  civ_file_ = settings_.civ_colours.file;
  view_.ShowCivChoices(CivChoiceItems(civ_file_), CivChoiceIndex(settings_.civ_colours));
  view_.ClearLog();
  view_.AddLogLines(kInitialLog);
  view_.ShowProgress(0);
  view_.ShowProgressError(false);
  if (packs_ != nullptr) {
    packs_->ShowPackMode(false);
    packs_->EnableStop(false);
  }
}

// A failure to keep them costs only the convenience: one log line the
// first time, and the window closes all the same.
void FormLogic::WindowClosing(ClientSize size) {
  try {
    settings_.size = AtLeastDesignSize(size);
    settings_.export_name = view_.ExportText();
    settings_.remove_stale = view_.RemoveStaleChecked();
    settings_.civ_colours = ChosenCivColours();
    const std::optional<std::string> refusal =
        KeepWindowSettings(environment_.settings_file, settings_);
    // WindowClosing can come more than once, so the flag keeps the refusal to a single log line.
    if (refusal && !settings_refusal_told_) {
      settings_refusal_told_ = true;
      AppendLog(SettingsNotKeptLine(*refusal));
    }
  } catch (...) {
    ReportException();
  }
}

void FormLogic::HelpRequested() {
  try {
    view_.ShowHelp(WindowHelpText());
  } catch (...) {
    ReportException();
  }
}

// ---- Commands ----

void FormLogic::ConvertClicked() {
  if (running_) return;
  try {
    // The error look belongs to the run that failed; a new run starts plain.
    view_.ShowProgressError(false);
    // Told at the first Convert only, however many runs follow.
    if (environment_.folders_moved && !folders_move_logged_) {
      AppendLog(FoldersMovedLogLine(environment_));
      folders_move_logged_ = true;
    }
    if (PackMode()) {
      ConvertPack();
    } else {
      StartRun({WindowUnit()}, false);
    }
  } catch (...) {
    ReportException();
  }
}

void FormLogic::RememberFolderOf(const std::string& chosen) {
  // A line comes back only when there is something to tell; otherwise the log stays as it is.
  if (const std::optional<std::string> line = last_folder_.RememberFolderOf(chosen)) {
    AppendLog(*line);
  }
}

void FormLogic::PickerClicked(int slot) {
  try {
    const std::optional<std::string> chosen =
        view_.AskForFile(kSlots.at(slot - 1).dialog_title, last_folder_.Get());
    // A cancelled dialog leaves the slot and the remembered folder alone.
    if (!chosen || chosen->empty()) return;
    // Filled first, so an error while remembering the folder does not cost the slot its file.
    FillSlot(slot, *chosen);
    RememberFolderOf(*chosen);
  } catch (...) {
    ReportException();
  }
}

void FormLogic::CivPickerClicked() {
  try {
    const std::optional<std::string> chosen =
        view_.AskForPaletteFile(kPaletteDialogTitle, last_folder_.Get());
    if (!chosen || chosen->empty()) return;
    // ChosenCivColours pairs the selected index with civ_file_, so the two change together here.
    civ_file_ = *chosen;
    view_.ShowCivChoices(CivChoiceItems(civ_file_), kPaletteFileIndex);
    RememberFolderOf(*chosen);
  } catch (...) {
    ReportException();
  }
}

CivColours FormLogic::ChosenCivColours() {
  return CivColoursAt(view_.CivChoiceSelected(), civ_file_);
}

void FormLogic::FileDropped(int slot, const std::string& path) {
  try {
    // A slot outside 1 to kSlotCount or a name that is not a FLIC file's is ignored without a log
    // line.
    if (slot < 1 || slot > kSlotCount || !IsFlicFileName(path)) return;
    FillSlot(slot, path);
  } catch (...) {
    ReportException();
  }
}

void FormLogic::FilesDropped(int slot, const std::vector<std::string>& paths) {
  // The slot counts only for a single loose file. Three files dropped on slot 5 are spread by
  // their names, and a folder or an INI dropped there is opened as a unit or pack.
  if (paths.size() == 1 && slot >= 1 && slot <= kSlotCount && !DirectoryExists(paths.front()) &&
      !IsIniFileName(paths.front())) {
    FileDropped(slot, paths.front());
  } else {
    FilesGiven(paths);
  }
}

void FormLogic::FilesGiven(const std::vector<std::string>& paths) {
  if (paths.size() == 1 && DirectoryExists(paths.front())) {
    FolderGiven(paths.front());
    return;
  }
  if (paths.size() == 1 && IsIniFileName(paths.front())) {
    UnitGiven(paths.front());
    return;
  }
  try {
    const SlotAssignment assignment = AssignFilesToSlots(paths);
    // Files that all fit no slot change nothing, so the unit's name stays with its slots.
    if (!assignment.fills.empty()) unit_name_.clear();
    for (const SlotFill& fill : assignment.fills) FillSlot(fill.slot, fill.path);
    for (const std::string& line : assignment.misfit_lines) AppendLog(line);
  } catch (...) {
    ReportException();
  }
}

// The box shows the end of the path, the tooltip the animation and the whole path.
// A file given by hand replaces what a unit put there, and a file given
// while the pack table shows brings the slot boxes back, but not while the
// pack runs.
void FormLogic::FillSlot(int slot, const std::string& path) {
  if (PackMode()) {
    if (running_) return;
    LeavePack();
  }
  // Without this the run would still name the unit's INI key for a file that key did not choose.
  unit_slots_.erase(slot);
  slot_files_.at(slot - 1) = path;
  view_.ShowSlotText(slot, SlotBoxText(slot, path, {}));
  view_.ShowSlotTooltip(slot, SlotTooltip(slot, path));
}

// Leaves unit_slots_ alone; a caller that empties the slots for good clears it too, as
// ResetClicked does.
void FormLogic::ClearSlot(int slot) {
  slot_files_.at(slot - 1).reset();
  view_.ShowSlotText(slot, std::string(kSlots.at(slot - 1).slot_caption));
  view_.ShowSlotTooltip(slot, {});
}

void FormLogic::ResetClicked() {
  try {
    // During a run the pack table stays, but the boxes and the log are still cleared.
    if (!running_) LeavePack();
    for (const AnimationSlot& row : kSlots) ClearSlot(row.slot);
    unit_slots_.clear();
    unit_name_.clear();
    view_.ClearLog();
    view_.HandleWaitingEvents();
  } catch (...) {
    ReportException();
  }
}

// After the run's closing lines, as the command line has them: what went
// short, what an earlier run left (the "Remove stale sprites" box removes
// it), and what was written where.
void FormLogic::LogRunSummary(const UnitReport& unit) {
  for (const std::string& warning : WarningTexts(unit)) AppendLog(warning);
  for (const std::string& line : ClosingLines(unit, StaleSpriteHint::kRemoveBox)) AppendLog(line);
}

void FormLogic::PreviewClicked() {
  try {
    // sheet_ is null until a run has written sprites, and a click during a run does nothing.
    if (sheet_ && !running_) view_.ShowSpriteSheet(sheet_);
  } catch (...) {
    ReportException();
  }
}

void FormLogic::OpenFolderClicked(const std::string& folder) {
  try {
    const std::string& search_path = environment_.run.search_path;
    // Checked first, so that a folder no run has made yet is not reported as a file manager that
    // failed to start.
    if (!DirectoryExists(folder)) {
      AppendLog(NoFolderLine(folder));
    } else if (!view_.OpenInFileManager(folder, search_path)) {
      AppendLog(FileManagerFailedLine(folder, search_path));
    }
  } catch (...) {
    ReportException();
  }
}

// ---- The general error report ----

void FormLogic::ReportException() {
  // Rethrows the exception being handled to find its type, so this may be called only from within
  // a catch block; with no exception in flight, throw ends the program.
  try {
    throw;
  } catch (const std::exception& error) {
    view_.ShowErrorBox(error.what());
  } catch (...) {
    // Something thrown that is not a std::exception carries no text to show, so a fixed one stands
    // in.
    view_.ShowErrorBox(kUnknownErrorText);
  }
}

// ---- The slots and the log ----

std::string FormLogic::SlotPathText(int slot) {
  return view_.SlotText(slot);
}

// Empty for an unfilled slot; a slot outside 1 to kSlotCount makes at throw std::out_of_range.
std::optional<std::string> FormLogic::SlotFile(int slot) {
  return slot_files_.at(slot - 1);
}

// Line breaks are settled here, so the view gets LF alone, whatever the run's text used.
void FormLogic::AppendLog(const std::string& text) {
  view_.AddLogLines(LogLines(text));
}

}  // namespace orlanvex
