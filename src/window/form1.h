// TForm1: the Qt view of the main window. Draws the controls of the geometry
// table and serves FormView with them; what the window does is FormLogic's,
// which TForm1 is too.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "run/slot_table.h"
#include "window/core/form_layout.h"
#include "window/core/form_logic.h"
#include "window/core/form_texts.h"
#include "window/core/form_view.h"
#include "window/core/pack_view.h"
#include "window/core/window_environment.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace orlanvex {

// The environment of the program as it was started, with the converter its
// command line chose.
WindowEnvironment StartEnvironment(ConverterKind converter);

class PreviewWidget;
class SheetWindow;

class TForm1 : public QWidget, private FormView, private PackView, public FormLogic {
  Q_OBJECT

 public:
  // The environment of the program as it was started, converter auto.
  TForm1();
  explicit TForm1(WindowEnvironment environment);
  ~TForm1() override;

  // Shows the picker dialog, already titled for its slot and opened in its
  // folder, and gives back the chosen file, or an empty text when nothing was
  // confirmed. Tests replace it.
  std::function<QString(QFileDialog&)> show_open_dialog;
  // The general error report. Tests replace it to see the text without a modal box.
  std::function<void(const QString&)> report_error;
  // Shows a folder in the file manager, the opener looked for on a PATH-style
  // list; false when it could not be started. Tests replace it.
  std::function<bool(const std::string& folder, const std::string& search_path)>
      open_in_file_manager;
  // Shows the help box (F1). Tests replace it to see the text without a modal box.
  std::function<void(const QString&)> show_help;

  // The result window, once a run has opened it; nullptr before.
  SheetWindow* SpriteSheetWindow() const { return sheet_window_; }

  // What the logic asks of the controls, for tests of the drawing alone.
  FormView& View() { return *this; }
  PackView& Packs() { return *this; }

 protected:
  // A close during a run stops it; the window closes once the run has ended.
  void closeEvent(QCloseEvent* event) override;
  // The controls take their places for the new size.
  void resizeEvent(QResizeEvent* event) override;
  // F1: the help.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Files dropped beside the path boxes go by their names.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateControls();
  void CreateSlotRows();
  void CreateLogAndPreview();
  void CreateCommands();
  void CreateCivChoice();
  void CreatePackControls();
  void ConnectPackHandlers();
  void ShowPackCell(int row, int column, const std::string& text, const std::string& tip);
  void ConnectHandlers();
  void SetTabOrder();
  void CentreOnScreen();
  void LayOutControls();
  void FitPackColumns();
  void FormCreate();
  QString ShowDialog(QFileDialog& dialog);
  int SlotOfBox(const QObject* box) const;
  // Accepts a drag that carries local files; a drop hands them to
  // FilesDropped (slot 0: beside the boxes). False when it carries none.
  bool TakeDrag(QEvent* event, int slot);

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

  QLineEdit* PathBox(int slot) const { return path_boxes_.at(slot - 1); }

  // Slot n's at n - 1. The object names are the geometry table's.
  std::array<QLineEdit*, kSlotCount> path_boxes_{};
  std::array<QPushButton*, kSlotCount> pickers_{};
  QPushButton* convert_button_ = nullptr;
  QPushButton* reset_button_ = nullptr;
  QLineEdit* export_box_ = nullptr;
  QCheckBox* gif_copy_box_ = nullptr;
  QCheckBox* near_black_box_ = nullptr;
  QCheckBox* remove_stale_box_ = nullptr;
  QComboBox* civ_box_ = nullptr;
  QPushButton* civ_picker_ = nullptr;
  QFileDialog* palette_dialog_ = nullptr;
  QPlainTextEdit* log_ = nullptr;
  QLabel* export_label_ = nullptr;
  QProgressBar* progress_bar_ = nullptr;
  PreviewWidget* preview_ = nullptr;
  QFileDialog* file_dialog_ = nullptr;
  QPushButton* pack_button_ = nullptr;
  QPushButton* unit_button_ = nullptr;
  QPushButton* stop_button_ = nullptr;
  QPushButton* open_root_button_ = nullptr;
  QTableWidget* pack_table_ = nullptr;
  QFileDialog* folder_dialog_ = nullptr;
  QFileDialog* unit_dialog_ = nullptr;

  SheetWindow* sheet_window_ = nullptr;
  FormMode mode_ = FormMode::kSlots;  // the face shown, for the layout
  QColor plain_colour_;               // a path box's background outside runs
};

}  // namespace orlanvex
