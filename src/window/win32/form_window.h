// Win32Form: the native Windows view of the main window, orlanvex.exe. Draws
// the controls of the geometry table with the system's own controls and
// serves FormView and PackView with them; what the window does is
// FormLogic's, which Win32Form is too. Wide-character APIs throughout; text is
// UTF-8 inside.
#pragma once

#include <windows.h>
//
#include <commctrl.h>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "image/surface32.h"
#include "run/slot_table.h"
#include "window/core/form_layout.h"
#include "window/core/form_logic.h"
#include "window/core/form_view.h"
#include "window/core/pack_view.h"
#include "window/win32/sheet_window.h"

namespace orlanvex {

class Win32Form : private FormView, private PackView, public FormLogic {
 public:
  explicit Win32Form(WindowEnvironment environment);
  ~Win32Form() override;
  Win32Form(const Win32Form&) = delete;
  Win32Form& operator=(const Win32Form&) = delete;

  HWND Window() const { return window_; }
  // The control at that place of the geometry table.
  HWND Control(FormControl control) const;
  // The preview's bitmap, as painted.
  const Surface32& PreviewBitmap() const { return preview_; }

  // The result window, once a run has opened it; nullptr before.
  Win32SheetWindow* SpriteSheetWindow() const { return sheet_window_.get(); }

  // What the logic asks of the controls, for tests of the drawing alone.
  FormView& View() { return *this; }
  // The tooltip that shows the selected pack row's full message.
  HWND PackRowTip() const { return row_tip_; }

  // Shows the modal file dialog (GetOpenFileNameW); tests replace it.
  std::function<std::optional<std::string>(std::string_view title, const std::string& folder)>
      ask_for_file;
  // Shows the file dialog for a civ's palette, a PCX file; tests replace it.
  std::function<std::optional<std::string>(std::string_view title, const std::string& folder)>
      ask_for_palette_file;
  // Shows the error box (MessageBoxW); tests replace it.
  std::function<void(const std::string& text)> report_error;
  // Shows the folder dialog (SHBrowseForFolderW) for a pack; tests replace it.
  std::function<std::optional<std::string>(std::string_view title, const std::string& folder)>
      ask_for_folder;
  // Shows the file dialog for a unit's INI; tests replace it.
  std::function<std::optional<std::string>(std::string_view title, const std::string& folder)>
      ask_for_unit_file;
  // Opens a folder in Explorer (ShellExecuteW; search_path is POSIX's);
  // tests replace it.
  std::function<bool(const std::string& folder, const std::string& search_path)>
      open_in_file_manager;
  // Shows the help box (MessageBoxW); tests replace it.
  std::function<void(const std::string& text)> show_help;

  // The folder dialog a pack is picked with (IFileDialog picking folders).
  std::optional<std::string> ShowFolderDialog(std::string_view title, const std::string& folder);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK PreviewProc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK TableProc(HWND table, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                    DWORD_PTR form);
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
  void CreateMainWindow();
  void CreateControls();
  ClientSize ClientArea() const;
  void LayOutControls();
  void FitChoiceHeight();
  void KeepSettings();
  void SetTexts();
  HFONT FontFor(ControlKind kind) const;
  void OnCommand(int id);
  void OnDropFiles(HDROP drop);
  HBRUSH SlotBrush(HWND box);
  std::optional<std::string> ShowOpenDialog(std::string_view title, const std::string& folder,
                                            std::string_view filter_name,
                                            std::string_view filter_pattern);
  void SetUpPackTable();
  void FitPackColumns();
  LRESULT PaintRow(NMLVCUSTOMDRAW& draw) const;
  void TrackHover(POINT at);
  bool OnPackCommand(FormControl control);
  LRESULT OnNotify(const NMHDR& header, LPARAM l);
  void ShowPackCell(int row, int column, const std::string& text);
  void SetUpRowTip();
  void ShowRowTip(std::size_t row);
  void HideRowTip();
  void PaintPreview(HWND window);

  // FormView.
  std::string SlotText(int slot) override;
  void ShowSlotText(int slot, const std::string& text) override;
  void ShowSlotTooltip(int slot, const std::string& text) override;
  void ShowSlotMark(int slot, SlotMark mark) override;
  std::string ExportText() override;
  void ShowExportText(const std::string& text) override;
  bool GifCopyChecked() override;
  bool NearBlackChecked() override;
  bool RemoveStaleChecked() override;
  void ShowRemoveStale(bool checked) override;
  void ShowCivChoices(const std::vector<std::string>& items, int selected) override;
  int CivChoiceSelected() override;
  void EnableCommands(bool enabled) override;
  void AddLogLines(const std::string& lines) override;
  void ClearLog() override;
  void ShowProgress(int position) override;
  void ShowProgressError(bool error) override;
  void PaintSprite(const Surface32& sprite) override;
  void PaintBlank() override;
  void ShowSpriteSheet(std::shared_ptr<SheetViewer> viewer) override;
  bool OpenInFileManager(const std::string& folder, const std::string& search_path) override;
  void HandleWaitingEvents() override;
  void CallOnWindowThread(std::function<void()> call) override;
  void RunWaitingCalls();
  std::optional<std::string> AskForFile(std::string_view title, const std::string& folder) override;
  std::optional<std::string> AskForPaletteFile(std::string_view title,
                                               const std::string& folder) override;
  void ShowErrorBox(const std::string& text) override;
  void ShowHelp(const std::string& text) override;
  void CloseWindow() override;

  // PackView.
  void ShowPackMode(bool pack) override;
  void ShowPackRows(const std::vector<PackRow>& rows) override;
  void ShowPackRow(std::size_t row, const PackRow& cells) override;
  void EnablePackCommands(bool enabled) override;
  void EnableStop(bool enabled) override;
  std::optional<std::string> AskForFolder(std::string_view title,
                                          const std::string& folder) override;
  std::optional<std::string> AskForUnitFile(std::string_view title,
                                            const std::string& folder) override;

  HWND window_ = nullptr;
  std::array<HWND, kFormLayout.size()> controls_{};
  HWND tooltip_ = nullptr;
  HFONT font_ = nullptr;
  HFONT log_font_ = nullptr;
  HFONT check_box_font_ = nullptr;
  std::array<SlotMark, kSlotCount> marks_{};
  std::array<std::wstring, kSlotCount> tooltips_;  // the tooltip control keeps pointers
  HBRUSH converting_brush_ = nullptr;
  HBRUSH passed_brush_ = nullptr;
  Surface32 preview_;
  std::unique_ptr<Win32SheetWindow> sheet_window_;
  std::mutex calls_mutex_;                    // guards calls_, which other threads fill
  std::vector<std::function<void()>> calls_;  // for the window's thread, in order
  std::vector<std::string> pack_tips_;        // each pack row's hover text
  std::vector<bool> pack_stand_out_;          // each pack row's failed look
  HWND row_tip_ = nullptr;                    // tracks the selected pack row, under it
  std::wstring row_tip_text_;                 // its text: the tooltip keeps a pointer
  std::optional<std::size_t> row_tip_row_;    // the row it shows, while it shows one
  bool row_tip_hovered_ = false;              // shown for the row under the mouse
  FormMode mode_ = FormMode::kSlots;          // the face shown, for the layout
};

// Runs the message loop until the window is gone; the exit code.
int RunMessageLoop(HWND window);

// The ids the controls carry: their index in kFormLayout plus this.
inline constexpr int kFirstControlId = 100;
// The timer that puts the selected pack row's tooltip away.
inline constexpr UINT_PTR kRowTipTimer = 1;

}  // namespace orlanvex
