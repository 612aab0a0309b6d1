/*
 * Builds the main window's widgets and translates both ways between Qt and the FormLogic base
 * class. Clicks, keys, drags and close requests come in as Qt events and are passed on to
 * inherited handlers such as ConvertClicked or FilesDropped. The logic answers through the
 * FormView overrides, which read or change one control at a time. Slots are numbered from 1
 * everywhere, with 0 meaning the window itself. Modal dialogs and message boxes go through
 * replaceable std::function members, which the constructor sets before it lets the logic show its
 * initial state.
 */
#include "window/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <cstdlib>

#include "platform/file_manager.h"
#include "platform/file_system.h"
#include "window/core/form_layout.h"
#include "window/core/last_folder.h"
#include "window/form_controls.h"
#include "window/preview_widget.h"
#include "window/sheet_window.h"
#include "window/window_font.h"

namespace orlanvex {

namespace {

const QColor kConvertingColour(0xFF, 0xFF, 0x00);  // yellow
const QColor kPassedColour(0x00, 0xFF, 0x00);      // lime

// The bar's error look. A style sheet needs the frame styled too, or the
// style ignores the chunk rule.
constexpr char kProgressErrorStyle[] =
    "QProgressBar { border: 1px solid #BCBCBC; background: #E6E6E6; }"
    "QProgressBar::chunk { background-color: #FF0000; }";

// The local files a drag carries, in native form; empty when it carries none.
std::vector<std::string> DraggedFiles(const QMimeData* data) {
  std::vector<std::string> files;
  // A drag with no data or no URLs, such as plain text, gives an empty list, which TakeDrag treats
  // as nothing to accept.
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    // Remote URLs are passed over one by one, so a mixed drag still yields its local files, in the
    // order they were dragged.
    if (url.isLocalFile())
      files.push_back(QDir::toNativeSeparators(url.toLocalFile()).toStdString());
  }
  return files;
}

}  // namespace

WindowEnvironment StartEnvironment(ConverterKind converter) {
  WindowEnvironment env =
      MakeWindowEnvironment(ProgramFolder(), QDir::homePath().toStdString(), std::getenv("PATH"));
  // Set after MakeWindowEnvironment has returned, so these values replace whatever it put in the
  // same fields.
  env.last_folder_file = DefaultLastFolderFile();
  env.settings_file = DefaultWindowSettingsFile();
  env.run.converter = converter;
  return env;
}

TForm1::TForm1() : TForm1(StartEnvironment(kDefaultConverter)) {}

// FormLogic is the last base in the class declaration, so the QWidget, FormView and PackView parts
// exist when it receives its references. The control pointers are still null at that moment, so no
// view method may be called until CreateControls has run.
TForm1::TForm1(WindowEnvironment environment)
    : FormLogic(static_cast<FormView&>(*this), std::move(environment),
                static_cast<PackView*>(this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(Q(kDesignCaption));
  setMinimumSize(kClientWidth, kClientHeight);
  resize(StartSize().width, StartSize().height);
  // The window's background takes the button colour of the current palette instead of the style's
  // usual window colour. It is only painted because auto fill is switched on below.
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  setAcceptDrops(true);
  setFont(TahomaFont(kWindowFontPixels));

  // The order matters: ConnectHandlers and SetTabOrder dereference the widgets made here.
  CreateControls();
  ConnectHandlers();
  SetTabOrder();
  CentreOnScreen();
  // The hooks need their defaults before ShowInitialState, since the logic can reach them through
  // the view from then on.
  show_open_dialog = [this](QFileDialog& dialog) { return ShowDialog(dialog); };
  open_in_file_manager = ShowInFileManager;
  report_error = [this](const QString& text) {
    QMessageBox::critical(this, Q(kApplicationTitle), text);
  };
  show_help = [this](const QString& text) { QMessageBox::information(this, Q(kHelpTitle), text); };
  ShowInitialState();
  FormCreate();
}

// The run is stopped while the whole object still exists. Once this body ends, the TForm1
// overrides are gone, then the FormLogic base, and last of all QWidget deletes the child controls.
TForm1::~TForm1() {
  StopRun();
}

void TForm1::CreateControls() {
  CreateSlotRows();
  CreateLogAndPreview();
  CreateCommands();
  CreatePackControls();
  CreateCivChoice();
  // One dialog serves every slot: AskForFile sets its title and folder before each showing. The
  // window owns it as its parent.
  file_dialog_ = new QFileDialog(this);
  file_dialog_->setObjectName(QStringLiteral("OpenPictureDialog"));
  file_dialog_->setNameFilter(Q(kDialogFilterName));
  file_dialog_->setFileMode(QFileDialog::ExistingFile);
  file_dialog_->setAcceptMode(QFileDialog::AcceptOpen);
}

void TForm1::CreateSlotRows() {
  for (const AnimationSlot& row : kSlots) {
    QLineEdit* box = Place<QLineEdit>(this, SlotPathBox(row.slot));
    // The path can't be typed, only picked or dropped. Place switches drops off for every control,
    // so they are switched on again here, and the event filter lets this window handle them before
    // the line edit does.
    box->setReadOnly(true);
    box->setAcceptDrops(true);
    box->installEventFilter(this);
    path_boxes_.at(row.slot - 1) = box;
    QPushButton* picker = Place<QPushButton>(this, SlotPicker(row.slot));
    picker->setText(Q(kPickerCaption));
    picker->setAutoDefault(false);
    pickers_.at(row.slot - 1) = picker;
  }
  // Taken before any mark has coloured a box, so that ShowSlotMark can restore the style's own
  // background for kPlain.
  plain_colour_ = path_boxes_[0]->palette().color(QPalette::Base);
}

void TForm1::CreateLogAndPreview() {
  preview_ = Place<PreviewWidget>(this, FormControl::kPreview);
  log_ = Place<QPlainTextEdit>(this, FormControl::kLog);
  log_->setFont(TahomaFont(kLogFontPixels));
  log_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  log_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  export_label_ = Place<QLabel>(this, FormControl::kExportLabel);
  export_label_->setText(Q(kExportLabel));
  export_box_ = Place<QLineEdit>(this, FormControl::kExportName);
  export_box_->setText(Q(kDefaultExportName));
}

void TForm1::CreateCommands() {
  gif_copy_box_ = Place<QCheckBox>(this, FormControl::kGifCopy);
  gif_copy_box_->setText(Q(kGifCopyCaption));
  gif_copy_box_->setChecked(false);
  near_black_box_ = Place<QCheckBox>(this, FormControl::kNearBlack);
  near_black_box_->setText(Q(kNearBlackCaption));
  near_black_box_->setChecked(true);
  remove_stale_box_ = Place<QCheckBox>(this, FormControl::kRemoveStale);
  remove_stale_box_->setText(Q(kRemoveStaleCaption));
  reset_button_ = Place<QPushButton>(this, FormControl::kReset);
  reset_button_->setText(Q(kResetCaption));
  reset_button_->setAutoDefault(false);
  convert_button_ = Place<QPushButton>(this, FormControl::kConvert);
  convert_button_->setText(Q(kConvertCaption));
  convert_button_->setAutoDefault(false);
  progress_bar_ = Place<QProgressBar>(this, FormControl::kProgressBar);
  progress_bar_->setRange(0, kProgressMax);
  progress_bar_->setTextVisible(false);
  progress_bar_->setOrientation(Qt::Horizontal);
}

void TForm1::CreateCivChoice() {
  civ_box_ = Place<QComboBox>(this, FormControl::kCivColours);
  civ_picker_ = Place<QPushButton>(this, FormControl::kCivPicker);
  civ_picker_->setText(Q(kPickerCaption));
  civ_picker_->setAutoDefault(false);
  palette_dialog_ = new QFileDialog(this);
  palette_dialog_->setObjectName(QStringLiteral("PaletteDialog"));
  palette_dialog_->setNameFilter(Q(kPaletteDialogFilterName));
  palette_dialog_->setFileMode(QFileDialog::ExistingFile);
  palette_dialog_->setAcceptMode(QFileDialog::AcceptOpen);
}

void TForm1::ConnectHandlers() {
  connect(convert_button_, &QPushButton::clicked, this, [this] { ConvertClicked(); });
  connect(reset_button_, &QPushButton::clicked, this, [this] { ResetClicked(); });
  connect(preview_, &PreviewWidget::clicked, this, [this] { PreviewClicked(); });
  connect(civ_picker_, &QPushButton::clicked, this, [this] { CivPickerClicked(); });
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // The slot is captured by value, so each button keeps its own number after the loop variable
    // has moved on.
    connect(pickers_.at(slot - 1), &QPushButton::clicked, this,
            [this, slot] { PickerClicked(slot); });
  }
  ConnectPackHandlers();
}

// Qt's order: the geometry table's, among the controls that take focus.
void TForm1::SetTabOrder() {
  // Links neighbours in pairs: with focusable controls A, C and D and a label B, the calls are A
  // to C, then C to D. Every name in the table must already belong to a child widget, so this runs
  // after CreateControls.
  QWidget* previous = nullptr;
  for (const ControlPlace& place : kFormLayout) {
    auto* control = findChild<QWidget*>(Q(place.name));
    // A control that takes no focus would bend the chain around it.
    if ((control->focusPolicy() & Qt::TabFocus) == 0) continue;
    if (previous != nullptr) setTabOrder(previous, control);
    previous = control;
  }
}

void TForm1::CentreOnScreen() {
  const QScreen* where = screen();
  // With no screen to measure, the window stays where the system puts it.
  if (where == nullptr) return;
  QRect frame = geometry();
  // Centres on the area left free by taskbars and docks. A 600 by 400 window in a free area of
  // 1920 by 1040 at the origin gets its top left corner at (660, 320).
  frame.moveCenter(where->availableGeometry().center());
  move(frame.topLeft());
}

// The geometry table's places for the size the window has now.
void TForm1::LayOutControls() {
  const ClientSize client{width(), height()};
  for (std::size_t i = 0; i < kFormLayout.size(); ++i) {
    // The position in the table is taken as the FormControl value, so the table's rows and the
    // enum must keep the same order.
    const auto control = static_cast<FormControl>(i);
    auto* widget = findChild<QWidget*>(Q(kFormLayout[i].name), Qt::FindDirectChildrenOnly);
    if (widget == nullptr) continue;
    // The place depends on mode_ as well as on the size, which is why ShowPackMode calls this
    // method after changing the mode.
    const ControlRect place = PlaceIn(control, client, mode_);
    widget->setGeometry(place.left, place.top, place.width, place.height);
  }
  // Comes last because it reads the width the pack table has just been given.
  FitPackColumns();
}

// F1 reaches the window from whichever control had the focus: none of them
// takes it.
void TForm1::keyPressEvent(QKeyEvent* event) {
  // Only a bare F1 counts; with Shift, Ctrl or another modifier the key goes on to QWidget.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    HelpRequested();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutControls();
}

void TForm1::FormCreate() {
  // Replaces the design caption set early in the constructor with the title the logic supplies.
  setWindowTitle(Q(WindowTitle()));
}

QString TForm1::ShowDialog(QFileDialog& dialog) {
  // A cancelled dialog gives an empty text, which the AskFor methods turn into std::nullopt.
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

// The size kept is the window's own, not a maximised one.
void TForm1::closeEvent(QCloseEvent* event) {
  // A refusal ignores the event, and Qt then keeps the window open. WindowClosing is called only
  // when the close goes ahead, so the size is handed over once the logic has agreed.
  if (CloseRequested()) {
    const QSize size = isMaximized() || isFullScreen() ? normalGeometry().size() : this->size();
    WindowClosing({size.width(), size.height()});
    event->accept();
  } else {
    event->ignore();
  }
}

// Returns 0 for anything that isn't a path box, which can't clash with a slot because they start
// at 1.
int TForm1::SlotOfBox(const QObject* box) const {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (PathBox(slot) == box) return slot;
  }
  return 0;
}

// Local files dropped on a path box or beside the boxes; FormLogic decides
// which slots they fill.
bool TForm1::TakeDrag(QEvent* event, int slot) {
  // The cast holds for all three drag types, since Qt derives the enter and move events from
  // QDropEvent. Callers must pass no other kind of event.
  auto* drop = static_cast<QDropEvent*>(event);
  const std::vector<std::string> files = DraggedFiles(drop->mimeData());
  if (files.empty()) return false;
  // Enter and move events have to be accepted too, or Qt would not deliver the drop. Only the drop
  // itself hands the files on, so hovering changes nothing.
  drop->acceptProposedAction();
  if (event->type() == QEvent::Drop) FilesDropped(slot, files);
  return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const int slot = SlotOfBox(watched);
  if (slot == 0) return QWidget::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
    TakeDrag(event, slot);
    // Returns true even when TakeDrag found no local files, so the line edit's own drag handling
    // never sees these events.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  TakeDrag(event, 0);
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
  TakeDrag(event, 0);
}

void TForm1::dropEvent(QDropEvent* event) {
  TakeDrag(event, 0);
}

// ---- FormView ----

std::string TForm1::SlotText(int slot) {
  return PathBox(slot)->text().toStdString();
}

// The caret at the start keeps the slot's name in view.
void TForm1::ShowSlotText(int slot, const std::string& text) {
  QLineEdit* box = PathBox(slot);
  box->setText(Q(text));
  box->setCursorPosition(0);
}

void TForm1::ShowSlotTooltip(int slot, const std::string& text) {
  PathBox(slot)->setToolTip(Q(text));
}

void TForm1::ShowSlotMark(int slot, SlotMark mark) {
  QLineEdit* box = PathBox(slot);
  // Works on a copy of the box's palette and changes only the background, so the text and
  // selection colours stay as they were.
  QPalette colours = box->palette();
  switch (mark) {
    case SlotMark::kPlain:
      colours.setColor(QPalette::Base, plain_colour_);
      break;
    case SlotMark::kConverting:
      colours.setColor(QPalette::Base, kConvertingColour);
      break;
    case SlotMark::kPassed:
      colours.setColor(QPalette::Base, kPassedColour);
      break;
  }
  box->setPalette(colours);
}

std::string TForm1::ExportText() {
  return export_box_->text().toStdString();
}

void TForm1::ShowExportText(const std::string& text) {
  export_box_->setText(Q(text));
}

bool TForm1::RemoveStaleChecked() {
  return remove_stale_box_->isChecked();
}

void TForm1::ShowRemoveStale(bool checked) {
  remove_stale_box_->setChecked(checked);
}

void TForm1::ShowCivChoices(const std::vector<std::string>& items, int selected) {
  // The old items go first, and the selection is set last because it is an index into the new
  // list. An index of -1 leaves nothing selected.
  civ_box_->clear();
  for (const std::string& item : items) civ_box_->addItem(Q(item));
  civ_box_->setCurrentIndex(selected);
}

int TForm1::CivChoiceSelected() {
  return civ_box_->currentIndex();
}

bool TForm1::GifCopyChecked() {
  return gif_copy_box_->isChecked();
}

bool TForm1::NearBlackChecked() {
  return near_black_box_->isChecked();
}

void TForm1::EnableCommands(bool enabled) {
  convert_button_->setEnabled(enabled);
  reset_button_->setEnabled(enabled);
}

void TForm1::AddLogLines(const std::string& lines) {
  // Qt starts a new paragraph for each call, so the text needs no line break at its end. The view
  // then jumps to the bottom, even if the user had scrolled up.
  log_->appendPlainText(Q(lines));
  QScrollBar* bar = log_->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void TForm1::ClearLog() {
  log_->clear();
}

void TForm1::ShowProgress(int position) {
  progress_bar_->setValue(position);
}

void TForm1::ShowProgressError(bool error) {
  // An empty style sheet removes the error look and gives the bar back to the platform style.
  progress_bar_->setStyleSheet(error ? QString::fromLatin1(kProgressErrorStyle) : QString());
}

void TForm1::PaintSprite(const Surface32& sprite) {
  preview_->ShowSprite(sprite);
}

void TForm1::PaintBlank() {
  preview_->Blank();
}

void TForm1::ShowSpriteSheet(std::shared_ptr<SheetViewer> viewer) {
  // The window is made on first use and reused for later sheets, so its open_folder hook is set
  // only once.
  if (sheet_window_ == nullptr) {
    sheet_window_ = new SheetWindow(this);
    sheet_window_->open_folder = [this](const std::string& folder) { OpenFolderClicked(folder); };
  }
  sheet_window_->Show(std::move(viewer));
}

bool TForm1::OpenInFileManager(const std::string& folder, const std::string& search_path) {
  return open_in_file_manager(folder, search_path);
}

void TForm1::HandleWaitingEvents() {
  // Clicks, repaints and queued calls are handled inside this call, so handlers of this form can
  // run before it returns. Callers must allow for state that has changed meanwhile.
  QCoreApplication::processEvents();
}

// Queued on this widget, so a call still waiting when it goes is dropped.
void TForm1::CallOnWindowThread(std::function<void()> call) {
  // The queued connection makes the call wait for the event loop of this widget's thread, even
  // when it is made from that same thread. It returns at once, so the caller can't rely on the
  // work being done.
  QMetaObject::invokeMethod(
      this, [call = std::move(call)] { call(); }, Qt::QueuedConnection);
}

std::optional<std::string> TForm1::AskForFile(std::string_view title, const std::string& folder) {
  file_dialog_->setWindowTitle(Q(title));
  // An empty folder leaves the reused dialog in the directory it already has.
  if (!folder.empty()) file_dialog_->setDirectory(Q(folder));
  const QString chosen = show_open_dialog(*file_dialog_);
  if (chosen.isEmpty()) return std::nullopt;
  // Qt reports paths with forward slashes; on Windows they become backslashes here, and elsewhere
  // the path is unchanged.
  return QDir::toNativeSeparators(chosen).toStdString();
}

std::optional<std::string> TForm1::AskForPaletteFile(std::string_view title,
                                                     const std::string& folder) {
  // A separate dialog from the slots' one, so its name filter and current directory don't mix with
  // theirs.
  palette_dialog_->setWindowTitle(Q(title));
  if (!folder.empty()) palette_dialog_->setDirectory(Q(folder));
  const QString chosen = show_open_dialog(*palette_dialog_);
  if (chosen.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(chosen).toStdString();
}

void TForm1::ShowErrorBox(const std::string& text) {
  report_error(Q(text));
}

void TForm1::ShowHelp(const std::string& text) {
  show_help(Q(text));
}

void TForm1::CloseWindow() {
  // Goes through closeEvent like a click on the close button, so CloseRequested is asked here too
  // and can still refuse.
  close();
}

}  // namespace orlanvex
