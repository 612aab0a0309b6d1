// TForm1's pack controls: the Pack…, Unit…, Stop and export-root buttons,
// the pack table in the slot boxes' place, and the dialogs for a pack folder
// and a unit's INI, serving PackView.
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>
#include <array>

#include "run/slot_table.h"
#include "window/core/form_layout.h"
#include "window/core/form_texts.h"
#include "window/core/pack_rows.h"
#include "window/core/sheet_viewer.h"
#include "window/form1.h"
#include "window/form_controls.h"
#include "window/preview_widget.h"

namespace orlanvex {

namespace {

// CreatePackControls reads one width for each column, so a column added without a width stops the
// build instead of failing at run time.
static_assert(kPackColumnWidths.size() == kPackColumns);
constexpr int kRowPadding = 6;

bool CountColumn(int column) {
  // Columns count from 0, so these are the fourth and fifth. The numbers must follow any change in
  // the column order.
  return column == 3 || column == 4;  // slots and sprites: numbers, to the right
}

// A heading over two lines, English above Czech, so that it fits its column.
QString Heading(const char* heading) {
  // A heading "A | B" becomes A with B on the line below. Without the spaces around the bar the
  // text would stay on one line.
  return Q(heading).replace(QStringLiteral(" | "), QStringLiteral("\n"));
}

QPushButton* PackButton(QWidget* parent, FormControl which, const char* caption) {
  auto* button = Place<QPushButton>(parent, which);
  button->setText(Q(caption));
  button->setAutoDefault(false);
  return button;
}

// Each dialog is made once, owned by its parent and shown again for later questions; the title and
// folder are set just before each showing.
QFileDialog* Dialog(QWidget* parent, const char* name, QFileDialog::FileMode mode) {
  auto* dialog = new QFileDialog(parent);
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setFileMode(mode);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  return dialog;
}

std::optional<std::string> Chosen(const QString& chosen) {
  // The hook's empty text means nothing was confirmed, and callers see that as std::nullopt rather
  // than as an empty path.
  if (chosen.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(chosen).toStdString();
}

}  // namespace

void TForm1::CreatePackControls() {
  pack_button_ = PackButton(this, FormControl::kPack, kPackCaption);
  unit_button_ = PackButton(this, FormControl::kUnit, kUnitCaption);
  stop_button_ = PackButton(this, FormControl::kStop, kStopCaption);
  open_root_button_ = PackButton(this, FormControl::kOpenExportRoot, kOpenFolderCaption);
  pack_table_ = Place<QTableWidget>(this, FormControl::kPackTable);
  // The columns must exist before the headings are set, because Qt labels only the columns the
  // table already has.
  pack_table_->setColumnCount(kPackColumns);
  QStringList headings;
  for (const char* heading : kPackColumnHeadings) headings << Heading(heading);
  pack_table_->setHorizontalHeaderLabels(headings);
  pack_table_->verticalHeader()->hide();
  pack_table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  pack_table_->setSelectionMode(QAbstractItemView::SingleSelection);
  pack_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pack_table_->setWordWrap(false);
  // Always there, so that the columns fitted to the inside stay fitted when
  // the rows outgrow the table.
  pack_table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pack_table_->horizontalHeader()->setSectionsClickable(true);
  // Row height follows the font: a text height of 14 pixels gives rows of 20. As the default
  // section size it also applies to rows that ShowPackRows adds later.
  pack_table_->verticalHeader()->setDefaultSectionSize(pack_table_->fontMetrics().height() +
                                                       kRowPadding);
  for (int column = 0; column < kPackColumns; ++column) {
    // These are starting widths. FitPackColumns later overrides the unit and state columns, while
    // the others keep the width given here.
    pack_table_->setColumnWidth(column, kPackColumnWidths.at(column));
  }
  // Hidden to match mode_, which starts as kSlots; ShowPackMode brings the table up.
  pack_table_->hide();
  folder_dialog_ = Dialog(this, "PackFolderDialog", QFileDialog::Directory);
  folder_dialog_->setOption(QFileDialog::ShowDirsOnly);
  unit_dialog_ = Dialog(this, "UnitDialog", QFileDialog::ExistingFile);
  unit_dialog_->setNameFilter(Q(kUnitDialogFilterName));
}

void TForm1::ConnectPackHandlers() {
  connect(pack_button_, &QPushButton::clicked, this, [this] { PackClicked(); });
  connect(unit_button_, &QPushButton::clicked, this, [this] { UnitClicked(); });
  connect(stop_button_, &QPushButton::clicked, this, [this] { StopClicked(); });
  connect(open_root_button_, &QPushButton::clicked, this, [this] { OpenExportRootClicked(); });
  connect(pack_table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { PackHeadingClicked(column); });
  // The row passed on is the position on screen, which is also the index in the list last given to
  // ShowPackRows.
  connect(pack_table_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { PackRowActivated(static_cast<std::size_t>(row)); });
  // The full message of a row selected, where the hover shows it too.
  connect(pack_table_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    const QTableWidgetItem* item = pack_table_->item(row, column);
    // Qt reports row and column -1 when no cell is current any more, and item() then gives a null
    // pointer. Cells not yet filled are passed over the same way.
    if (item == nullptr || item->toolTip().isEmpty()) return;
    const QRect cell = pack_table_->visualItemRect(item);
    // The cell's rectangle is in viewport coordinates, so the viewport has to do the mapping; the
    // table's own origin differs by the frame and the header.
    QToolTip::showText(pack_table_->viewport()->mapToGlobal(cell.bottomLeft()), item->toolTip(),
                       pack_table_);
  });
}

// The unit's and the state's columns share what the table's inside has
// beyond the others.
void TForm1::FitPackColumns() {
  // LayOutControls calls this on every resize, so it has to cope with a table that hasn't been
  // made yet.
  if (pack_table_ == nullptr) return;
  // The style's metric gives the bar's width even while the table is hidden and its bar has not
  // been laid out.
  const int bar = pack_table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                    pack_table_->verticalScrollBar());
  // A table 500 pixels wide with a 1 pixel frame and a 16 pixel bar has 500 - 2 - 16 = 482 pixels
  // for its columns.
  const int inside = pack_table_->width() - 2 * pack_table_->frameWidth() - bar;
  int others = 0;
  // Only the columns to the right of the state column are added up. The sum is complete only while
  // unit and state are the table's first two columns.
  for (int column = kPackStateColumn + 1; column < kPackColumns; ++column) {
    others += pack_table_->columnWidth(column);
  }
  const UnitAndStateWidths fitted = FitUnitAndState(inside, others);
  pack_table_->setColumnWidth(0, fitted.unit);
  pack_table_->setColumnWidth(kPackStateColumn, fitted.state);
}

// ---- PackView ----

// The table and the log take the slot boxes' and the preview's places.
void TForm1::ShowPackMode(bool pack) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    PathBox(slot)->setVisible(!pack);
    pickers_.at(slot - 1)->setVisible(!pack);
  }
  preview_->setVisible(!pack);
  pack_table_->setVisible(pack);
  // The mode must change before LayOutControls runs, since that method places every control for
  // the current mode_.
  mode_ = pack ? FormMode::kPack : FormMode::kSlots;
  LayOutControls();
}

void TForm1::ShowPackRows(const std::vector<PackRow>& rows) {
  // Deletes the old cells but keeps the headings. ShowPackCell then makes new items, so no colour
  // or tooltip of an earlier list survives.
  pack_table_->clearContents();
  pack_table_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t row = 0; row < rows.size(); ++row) ShowPackRow(row, rows[row]);
}

// Every cell of a row tells the row's message on hover: the name alone
// would be a small target.
void TForm1::ShowPackRow(std::size_t row, const PackRow& cells) {
  const int r = static_cast<int>(row);
  // A row without a message shows its state on hover, so a state cut off by a narrow column can
  // still be read.
  const std::string tip = cells.message.empty() ? cells.state : cells.message;
  const std::vector<std::string> texts = RowCells(cells);
  for (int column = 0; column < kPackColumns; ++column) {
    // ShowPackCell creates a missing item, which is why the pointer fetched right after it can be
    // used without a null test. RowCells must supply a text for every column, or at() throws.
    ShowPackCell(r, column, texts.at(static_cast<std::size_t>(column)), tip);
    QTableWidgetItem* item = pack_table_->item(r, column);
    if (RowStandsOut(cells)) {
      item->setBackground(QColor::fromRgb(kStandOutColour));
    } else {
      // A row can be updated in place after it stood out. The empty value removes the old colour,
      // so the cell returns to the table's normal background.
      item->setData(Qt::BackgroundRole, QVariant());
    }
  }
}

void TForm1::ShowPackCell(int row, int column, const std::string& text, const std::string& tip) {
  QTableWidgetItem* item = pack_table_->item(row, column);
  // An existing item is reused, so updating a row keeps the selection. After setItem the table
  // owns the new item and deletes it.
  if (item == nullptr) {
    item = new QTableWidgetItem;
    pack_table_->setItem(row, column, item);
  }
  item->setText(Q(text));
  item->setToolTip(Q(tip));
  if (CountColumn(column)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TForm1::EnablePackCommands(bool enabled) {
  // The Stop button is left out because EnableStop switches it on its own.
  pack_button_->setEnabled(enabled);
  unit_button_->setEnabled(enabled);
  open_root_button_->setEnabled(enabled);
}

void TForm1::EnableStop(bool enabled) {
  stop_button_->setEnabled(enabled);
}

std::optional<std::string> TForm1::AskForFolder(std::string_view title, const std::string& folder) {
  folder_dialog_->setWindowTitle(Q(title));
  if (!folder.empty()) folder_dialog_->setDirectory(Q(folder));
  // Uses the same show_open_dialog hook as the file questions, so replacing that one member covers
  // folders and unit files too.
  return Chosen(show_open_dialog(*folder_dialog_));
}

std::optional<std::string> TForm1::AskForUnitFile(std::string_view title,
                                                  const std::string& folder) {
  unit_dialog_->setWindowTitle(Q(title));
  if (!folder.empty()) unit_dialog_->setDirectory(Q(folder));
  return Chosen(show_open_dialog(*unit_dialog_));
}

}  // namespace orlanvex
