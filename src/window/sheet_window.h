// SheetWindow: the Qt view of the result window, "Sprites | Sprity". Shows a
// SheetViewer's picture in a scroll area at its zoom, with the zoom buttons,
// Play and a button that opens the export folder in the file manager. Owned
// by the main window, non-modal; what it does is SheetViewer's.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "window/core/sheet_viewer.h"

class QButtonGroup;
class QPushButton;
class QScrollArea;
class QTimer;

namespace orlanvex {

class SheetCanvas;

class SheetWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SheetWindow(QWidget* owner);

  // Shows viewer, opening the window or bringing it forward.
  void Show(std::shared_ptr<SheetViewer> viewer);
  const SheetViewer* Viewer() const { return viewer_.get(); }

  // "Open export folder" asks this with the sheet's folder: the main
  // window's logic, which shows it or says why not; tests replace it.
  std::function<void(const std::string& folder)> open_folder;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void ZoomClicked(int zoom);
  void PlayToggled(bool playing);
  void PlayTick();
  void ShowViewerState();
  void PlaceBesideOwner();

  std::shared_ptr<SheetViewer> viewer_;
  SheetCanvas* canvas_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QButtonGroup* zooms_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* open_folder_button_ = nullptr;
  QTimer* play_timer_ = nullptr;
  QElapsedTimer clock_;
};

// The sheet's picture at the viewer's zoom; paints only what is exposed.
class SheetCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit SheetCanvas(QWidget* parent) : QWidget(parent) {}
  void SetViewer(const SheetViewer* viewer);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const SheetViewer* viewer_ = nullptr;
};

}  // namespace orlanvex
