// Win32SheetWindow: the native Windows view of the result window, "Sprites |
// Sprity". Shows a SheetViewer's picture in a scrolling canvas at its zoom,
// with the zoom buttons, Play and a button that opens the export folder in
// Explorer. Owned by the main window, non-modal; what it does is SheetViewer's.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "window/core/sheet_viewer.h"

namespace orlanvex {

class Win32SheetWindow {
 public:
  // owner: the main window, which the result window stays in front of.
  explicit Win32SheetWindow(HWND owner, HFONT font);
  ~Win32SheetWindow();
  Win32SheetWindow(const Win32SheetWindow&) = delete;
  Win32SheetWindow& operator=(const Win32SheetWindow&) = delete;

  // Shows viewer, opening the window or bringing it forward.
  void Show(std::shared_ptr<SheetViewer> viewer);
  const SheetViewer* Viewer() const { return viewer_.get(); }
  HWND Window() const { return window_; }
  HWND Canvas() const { return canvas_; }
  // The buttons by their ids below.
  HWND Button(int id) const { return GetDlgItem(window_, id); }

  // "Open export folder" asks this with the sheet's folder: the main
  // window's logic, which shows it or says why not; tests replace it.
  std::function<void(const std::string& folder)> open_folder;

  static constexpr int kZoomButtonId = 200;  // + the zoom's place in kSheetZooms
  static constexpr int kPlayButtonId = 210;
  static constexpr int kOpenFolderButtonId = 211;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK CanvasProc(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
  LRESULT OnCanvasMessage(HWND canvas, UINT message, WPARAM w, LPARAM l);
  void CreateControls(HFONT font);
  void LayOut();
  void MeasureButtons(HFONT font);
  int ButtonRowWidth() const;
  void PlaceBesideOwner();
  void OnCommand(int id);
  void SetPlaying(bool playing);
  void ShowViewerState();
  void UpdateScrollBars();
  void Scroll(int bar, WPARAM request);
  void PaintCanvas(HWND canvas);

  HWND window_ = nullptr;
  HWND owner_ = nullptr;
  HWND canvas_ = nullptr;
  // Each button's width, its caption's whole: the zooms, Play, Open export folder.
  std::vector<int> button_widths_;
  std::shared_ptr<SheetViewer> viewer_;
  int scroll_x_ = 0, scroll_y_ = 0;
  ULONGLONG play_start_ = 0;
};

}  // namespace orlanvex
