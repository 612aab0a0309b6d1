// TForm1: the main window. Holds the thirteen slots, the export name, the two
// options, the log, the progress bar and the preview; runs Convert, the
// pickers and Reset; and serves RunHost to the run with its controls.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "run/run_host.h"
#include "run/run_state.h"
#include "run/slot_table.h"
#include "window/window_environment.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace orlanvex {

class PreviewWidget;

inline constexpr char kApplicationTitle[] = "Orlanvex";

class TForm1 : public QWidget, public RunHost {
  Q_OBJECT

 public:
  // The environment of the program as it was started.
  TForm1();
  explicit TForm1(WindowEnvironment environment);

  // Shows the picker dialog, already titled for its slot, and gives back the
  // chosen file, or an empty text when nothing was confirmed. Tests replace it.
  std::function<QString(QFileDialog&)> show_open_dialog;
  // The general error report. Tests replace it to see the text without a modal box.
  std::function<void(const QString&)> report_error;

  // The text a slot's path box shows: its caption, or the chosen file.
  std::string SlotPathText(int slot);

  // RunHost.
  std::optional<std::string> SlotFile(int slot) override;
  void SetSlotMark(int slot, SlotMark mark) override;
  std::string ExportName() override;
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

 public slots:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void Button11Click();
  void Button12Click();
  void Button13Click();
  void Button14Click();
  void Button15Click();

 protected:
  // A close during a run waits for the run to unwind (see PumpEvents).
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateSlotRows();
  void CreateLogAndPreview();
  void CreateCommands();
  void ConnectHandlers();
  void SetTabOrder();
  void CentreOnScreen();
  void FormCreate();

  void PickFile(int slot);
  QString ShowDialog(QFileDialog& dialog);
  void ShowErrorBox(const QString& text);
  void ReportException();

  QLineEdit* PathBox(int slot) const { return path_boxes_.at(slot - 1); }

  std::array<QLineEdit*, kSlotCount> path_boxes_{};  // Edit1 ... Edit13
  std::array<QPushButton*, kSlotCount> pickers_{};   // Button2 ... Button14
  QPushButton* Button1 = nullptr;                    // Convert
  QPushButton* Button15 = nullptr;                   // Reset
  QLineEdit* Edit14 = nullptr;                       // export name
  QCheckBox* CheckBox = nullptr;                     // keep GIF copies
  QCheckBox* CheckBox1 = nullptr;                    // lift near-black colours
  QPlainTextEdit* Memo = nullptr;
  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar = nullptr;
  PreviewWidget* img = nullptr;
  QFileDialog* OpenPictureDialog = nullptr;

  QColor plain_colour_;  // a path box's background outside runs

  WindowEnvironment environment_;
  bool folders_move_logged_ = false;
  RunState state_;  // the run-wide state, for the life of the program

  bool running_ = false;
  bool close_requested_ = false;  // the window was closed during a run
  bool cancel_raised_ = false;    // RunCancelled already left the pump once
};

}  // namespace orlanvex
