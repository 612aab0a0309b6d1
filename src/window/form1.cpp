#include "window/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <cstdlib>

#include "convert/convert.h"
#include "platform/file_system.h"
#include "run/conversion_run.h"
#include "window/preview_widget.h"
#include "window/processor_name.h"
#include "window/window_font.h"

namespace orlanvex {

namespace {

constexpr int kClientWidth = 647;
constexpr int kClientHeight = 384;
constexpr int kSlotPitch = 24;

constexpr char kDesignCaption[] = "Orlanvex " ORLANVEX_VERSION;
constexpr char kConvertCaption[] = "Convert | Konvertovat";
constexpr char kExportLabel[] = "Export to directory | Export do adresáře:";
constexpr char kGifCopyCaption[] =
    "Save animation to Export directory as GIF | Uložit animaci do adresáře exportu jako GIF";
constexpr char kNearBlackCaption[] =
    "Remove trasparency pixels from image | Odstranění průhledných bodů z obrázku";
constexpr char kInitialLog[] =
    "Use only animations with purple background color !!!\n"
    "Exported animations are LOW DETAIL\n"
    "\n"
    "Použijte animace s fialovým pozadím !!!\n"
    "Exportované animace jsou LOW DETAIL";
constexpr char kDialogFilter[] = "FLIC Civilization animation (*.flc)";
constexpr char kCancelText[] =
    "The window was closed during the run | Okno bylo zavřeno během převodu";

const QColor kConvertingColour(0xFF, 0xFF, 0x00);  // yellow
const QColor kPassedColour(0x00, 0xFF, 0x00);      // lime

// The bar's error look. A style sheet needs the frame styled too, or the
// style ignores the chunk rule.
constexpr char kProgressErrorStyle[] =
    "QProgressBar { border: 1px solid #BCBCBC; background: #E6E6E6; }"
    "QProgressBar::chunk { background-color: #FF0000; }";

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The log breaks lines at CR LF, LF and a lone CR (the converter's progress
// lines end in CR alone).
QString WithLineFeeds(const std::string& text) {
  QString lines = QString::fromStdString(text);
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QChar('\r'), QChar('\n'));
  return lines;
}

template <typename T>
T* Place(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* control = new T(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  control->setAcceptDrops(false);  // files come through the pickers only
  return control;
}

}  // namespace

TForm1::TForm1()
    : TForm1(MakeWindowEnvironment(ProgramFolder(), QDir::homePath().toStdString(),
                                   std::getenv("PATH"))) {}

TForm1::TForm1(WindowEnvironment environment) : environment_(std::move(environment)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8(kDesignCaption));
  resize(kClientWidth, kClientHeight);
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  setAcceptDrops(false);
  setFont(TahomaFont(kWindowFontPixels));

  CreateControls();
  ConnectHandlers();
  SetTabOrder();
  CentreOnScreen();
  show_open_dialog = [this](QFileDialog& dialog) { return ShowDialog(dialog); };
  report_error = [this](const QString& text) { ShowErrorBox(text); };
  FormCreate();
}

void TForm1::CreateControls() {
  CreateSlotRows();
  CreateLogAndPreview();
  CreateCommands();
  OpenPictureDialog = new QFileDialog(this);
  OpenPictureDialog->setObjectName(QStringLiteral("OpenPictureDialog"));
  OpenPictureDialog->setNameFilter(QString::fromLatin1(kDialogFilter));
  OpenPictureDialog->setFileMode(QFileDialog::ExistingFile);
  OpenPictureDialog->setAcceptMode(QFileDialog::AcceptOpen);
}

void TForm1::CreateSlotRows() {
  for (const AnimationSlot& row : kSlots) {
    const int top = 8 + kSlotPitch * (row.Slot - 1);
    const std::string edit_name = "Edit" + std::to_string(row.Slot);
    const std::string picker_name = "Button" + std::to_string(row.Slot + 1);
    QLineEdit* box = Place<QLineEdit>(this, edit_name.c_str(), 8, top, 314, 21);
    box->setReadOnly(true);
    box->setText(Q(row.SlotCaption));
    path_boxes_.at(row.Slot - 1) = box;
    QPushButton* picker = Place<QPushButton>(this, picker_name.c_str(), 320, top, 25, 18);
    picker->setText(QStringLiteral("..."));
    picker->setAutoDefault(false);
    pickers_.at(row.Slot - 1) = picker;
  }
  plain_colour_ = path_boxes_[0]->palette().color(QPalette::Base);
}

void TForm1::CreateLogAndPreview() {
  img = Place<PreviewWidget>(this, "img", 351, 8, 288, 162);
  Memo = Place<QPlainTextEdit>(this, "Memo", 351, 176, 288, 114);
  Memo->setFont(TahomaFont(kLogFontPixels));
  Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo->setPlainText(QString::fromUtf8(kInitialLog));
  Label1 = Place<QLabel>(this, "Label1", 351, 299, 198, 13);
  Label1->setText(QString::fromUtf8(kExportLabel));
  Edit14 = Place<QLineEdit>(this, "Edit14", 551, 296, 88, 21);
  Edit14->setText(QStringLiteral("Export"));
}

void TForm1::CreateCommands() {
  CheckBox = Place<QCheckBox>(this, "CheckBox", 8, 324, 441, 17);
  CheckBox->setText(QString::fromUtf8(kGifCopyCaption));
  CheckBox->setChecked(false);
  CheckBox1 = Place<QCheckBox>(this, "CheckBox1", 8, 340, 441, 17);
  CheckBox1->setText(QString::fromUtf8(kNearBlackCaption));
  CheckBox1->setChecked(true);
  Button15 = Place<QPushButton>(this, "Button15", 455, 321, 58, 24);
  Button15->setText(QStringLiteral("Reset"));
  Button15->setAutoDefault(false);
  Button1 = Place<QPushButton>(this, "Button1", 519, 321, 120, 24);
  Button1->setText(QString::fromUtf8(kConvertCaption));
  Button1->setAutoDefault(false);
  ProgressBar = Place<QProgressBar>(this, "ProgressBar", 8, 363, 631, 17);
  ProgressBar->setRange(0, kProgressMax);
  ProgressBar->setValue(0);
  ProgressBar->setTextVisible(false);
  ProgressBar->setOrientation(Qt::Horizontal);
}

void TForm1::ConnectHandlers() {
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
  using Handler = void (TForm1::*)();
  constexpr std::array<Handler, kSlotCount> kPickerHandlers = {
      &TForm1::Button2Click,  &TForm1::Button3Click,  &TForm1::Button4Click,
      &TForm1::Button5Click,  &TForm1::Button6Click,  &TForm1::Button7Click,
      &TForm1::Button8Click,  &TForm1::Button9Click,  &TForm1::Button10Click,
      &TForm1::Button11Click, &TForm1::Button12Click, &TForm1::Button13Click,
      &TForm1::Button14Click};
  for (int i = 0; i < kSlotCount; ++i) {
    connect(pickers_.at(i), &QPushButton::clicked, this, kPickerHandlers.at(i));
  }
}

void TForm1::SetTabOrder() {
  std::vector<QWidget*> order = {Button1};
  order.insert(order.end(), path_boxes_.begin(), path_boxes_.end());
  order.insert(order.end(), pickers_.begin(), pickers_.end());
  for (QWidget* w :
       {static_cast<QWidget*>(ProgressBar), static_cast<QWidget*>(Button15),
        static_cast<QWidget*>(Memo), static_cast<QWidget*>(Edit14), static_cast<QWidget*>(CheckBox),
        static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(img)}) {
    order.push_back(w);
  }
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::CentreOnScreen() {
  const QScreen* where = screen();
  if (where == nullptr) return;
  QRect frame = geometry();
  frame.moveCenter(where->availableGeometry().center());
  move(frame.topLeft());
}

void TForm1::FormCreate() {
  setWindowTitle(windowTitle() + QStringLiteral(" (") + ProcessorName() + QStringLiteral(")"));
}

// ---- Commands ----

void TForm1::Button1Click() {
  RunEnvironment run = environment_.run;
  if (environment_.folders_moved && !folders_move_logged_) {
    AppendLog(FoldersMovedLogLine(run));
    folders_move_logged_ = true;
  }
  running_ = true;
  try {
    RunConversion(*this, state_, run);
  } catch (const RunCancelled&) {
    // The runner has stopped and reaped the converter; what it had written is ours to remove.
    DeleteFileAt(run.temp_folder + kTempGifName);
  } catch (...) {
    ReportException();
  }
  running_ = false;
  if (close_requested_) {
    close_requested_ = false;
    cancel_raised_ = false;
    close();
  }
}

void TForm1::Button2Click() {
  PickFile(1);
}
void TForm1::Button3Click() {
  PickFile(2);
}
void TForm1::Button4Click() {
  PickFile(3);
}
void TForm1::Button5Click() {
  PickFile(4);
}
void TForm1::Button6Click() {
  PickFile(5);
}
void TForm1::Button7Click() {
  PickFile(6);
}
void TForm1::Button8Click() {
  PickFile(7);
}
void TForm1::Button9Click() {
  PickFile(8);
}
void TForm1::Button10Click() {
  PickFile(9);
}
void TForm1::Button11Click() {
  PickFile(10);
}
void TForm1::Button12Click() {
  PickFile(11);
}
void TForm1::Button13Click() {
  PickFile(12);
}
void TForm1::Button14Click() {
  PickFile(13);
}

void TForm1::PickFile(int slot) {
  try {
    OpenPictureDialog->setWindowTitle(Q(kSlots.at(slot - 1).DialogTitle));
    const QString chosen = show_open_dialog(*OpenPictureDialog);
    if (!chosen.isEmpty()) PathBox(slot)->setText(chosen);
  } catch (...) {
    ReportException();
  }
}

QString TForm1::ShowDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

void TForm1::Button15Click() {
  try {
    for (const AnimationSlot& row : kSlots) PathBox(row.Slot)->setText(Q(row.SlotCaption));
    Memo->clear();
    QCoreApplication::processEvents();
  } catch (...) {
    ReportException();
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!running_) {
    event->accept();
    return;
  }
  close_requested_ = true;
  event->ignore();
}

// ---- The general error report ----

void TForm1::ReportException() {
  try {
    throw;
  } catch (const std::exception& error) {
    report_error(QString::fromStdString(error.what()));
  } catch (...) {
    report_error(QStringLiteral("Unknown error | Neznámá chyba"));
  }
}

void TForm1::ShowErrorBox(const QString& text) {
  QMessageBox::critical(this, QString::fromLatin1(kApplicationTitle), text);
}

// ---- RunHost ----

std::string TForm1::SlotPathText(int slot) {
  return PathBox(slot)->text().toStdString();
}

// Filled means the box no longer shows its own caption, compared byte for
// byte: for UTF-8 text that is the same as comparing character codes, so
// letter case and diacritics count and nothing is trimmed.
std::optional<std::string> TForm1::SlotFile(int slot) {
  std::string text = SlotPathText(slot);
  if (text == kSlots.at(slot - 1).SlotCaption) return std::nullopt;
  return text;
}

void TForm1::SetSlotMark(int slot, SlotMark mark) {
  QLineEdit* box = PathBox(slot);
  QPalette colours = box->palette();
  switch (mark) {
    case SlotMark::Plain:
      colours.setColor(QPalette::Base, plain_colour_);
      break;
    case SlotMark::Converting:
      colours.setColor(QPalette::Base, kConvertingColour);
      break;
    case SlotMark::Passed:
      colours.setColor(QPalette::Base, kPassedColour);
      break;
  }
  box->setPalette(colours);
}

std::string TForm1::ExportName() {
  return Edit14->text().toStdString();
}

void TForm1::SetCommandsEnabled(bool enabled) {
  Button1->setEnabled(enabled);
  Button15->setEnabled(enabled);
}

void TForm1::AppendLog(const std::string& text) {
  Memo->appendPlainText(WithLineFeeds(text));
  QScrollBar* bar = Memo->verticalScrollBar();
  bar->setValue(bar->maximum());
}

int TForm1::ProgressMax() {
  return ProgressBar->maximum();
}

void TForm1::SetProgress(int position) {
  ProgressBar->setValue(position);
}

void TForm1::SetProgressError() {
  ProgressBar->setStyleSheet(QString::fromLatin1(kProgressErrorStyle));
}

bool TForm1::GifCopyOption() {
  return CheckBox->isChecked();
}

bool TForm1::NearBlackOption() {
  return CheckBox1->isChecked();
}

void TForm1::ShowSprite(const Surface32& sprite) {
  img->ShowSprite(sprite);
}

void TForm1::BlankPreview() {
  img->Blank();
}

void TForm1::PumpEvents() {
  QCoreApplication::processEvents();
  if (close_requested_ && !cancel_raised_) {
    cancel_raised_ = true;
    throw RunCancelled(kCancelText);
  }
}

}  // namespace orlanvex
