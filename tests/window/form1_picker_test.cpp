// The thirteen pickers and the shared file dialog; path boxes typed into.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <fstream>

#include "support/temp_dir.h"
#include "window/form1.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

struct DialogSeen {
  QString title;
  QStringList filters;
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
};

class Form1Picker : public ::testing::Test {
 protected:
  Form1Picker() {
    form.show_open_dialog = [this](QFileDialog& dialog) {
      seen.push_back({dialog.windowTitle(), dialog.nameFilters(), dialog.fileMode()});
      return answer;
    };
  }

  void ClickPicker(int slot) {
    Control<QPushButton>(form, "Button" + std::to_string(slot + 1))->click();
  }
  QString Box(int slot) { return Control<QLineEdit>(form, "Edit" + std::to_string(slot))->text(); }

  QApplication& application = TestApplication();  // before any widget
  TForm1 form;
  QString answer;  // what the user confirms; empty: cancelled
  std::vector<DialogSeen> seen;
};

TEST_F(Form1Picker, EveryPickerTitlesTheDialogAndFillsItsOwnBox) {
  for (const AnimationSlot& slot : kSlots) {
    SCOPED_TRACE(slot.slot);
    answer = QString("/animations/slot %1 Chůze.flc").arg(slot.slot);
    ClickPicker(slot.slot);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(slot.slot));
    EXPECT_EQ(seen.back().title.toStdString(), slot.dialog_title);
    EXPECT_EQ(seen.back().filters, QStringList{"FLIC Civilization animation (*.flc)"});
    EXPECT_EQ(seen.back().mode, QFileDialog::ExistingFile);
    EXPECT_EQ(Box(slot.slot).toStdString(), SlotBoxText(slot.slot, answer.toStdString(), {}));
    EXPECT_EQ(form.SlotFile(slot.slot), answer.toStdString());
    // Later slots are untouched so far.
    if (slot.slot < kSlotCount) {
      EXPECT_EQ(form.SlotPathText(slot.slot + 1), kSlots.at(slot.slot).slot_caption);
    }
  }
}

TEST_F(Form1Picker, CancelKeepsWhatTheBoxHeld) {
  ClickPicker(4);
  EXPECT_EQ(form.SlotPathText(4), kSlots[3].slot_caption);
  answer = "/a/eat.flc";
  ClickPicker(4);
  answer.clear();
  ClickPicker(4);
  EXPECT_EQ(form.SlotFile(4), "/a/eat.flc");
  EXPECT_EQ(Box(4), "Eat: eat.flc");
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Form1Picker, ChoosingAgainReplacesThePath) {
  answer = "/a/first.flc";
  ClickPicker(12);
  answer = "/a/second.flc";
  ClickPicker(12);
  EXPECT_EQ(form.SlotFile(12), "/a/second.flc");
  EXPECT_EQ(Box(12), "Lie Down: second.flc");
}

TEST_F(Form1Picker, PathBoxesCannotBeTypedIntoOrEmptied) {
  QLineEdit* box = Control<QLineEdit>(form, "Edit1");
  box->selectAll();
  for (int key : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Delete}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_X ? "x" : "");
    QApplication::sendEvent(box, &press);
  }
  EXPECT_EQ(form.SlotPathText(1), kSlots[0].slot_caption);
}

// The real dialog, driven as a user would: it hands back the file confirmed.
TEST(Form1RealDialog, ConfirmedFileFillsTheBoxAndCancelKeepsIt) {
  TestApplication();
  TempDir dir;
  const QString flc = QString::fromStdString(dir.Folder() + "walk.flc");
  std::ofstream(flc.toStdString()) << "x";
  std::ofstream(dir.Folder() + "notes.txt") << "x";

  TForm1 form;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(QString::fromStdString(dir.path().string()));
    dialog->selectFile(flc);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it; the dialog's own runs
  });
  Control<QPushButton>(form, "Button2")->click();
  EXPECT_EQ(form.SlotFile(1), flc.toStdString());

  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget())
      qobject_cast<QDialog*>(dialog)->reject();
  });
  Control<QPushButton>(form, "Button2")->click();
  EXPECT_EQ(form.SlotFile(1), flc.toStdString());
}

// A FLIC file dropped on a path box fills that slot, which then shows its
// animation's caption as a tooltip.
TEST_F(Form1Picker, FlicDroppedOnAPathBoxFillsItsSlot) {
  QLineEdit* box = Control<QLineEdit>(form, "Edit3");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/units/goblin idle.flc")});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
  EXPECT_EQ(form.SlotFile(3), "/units/goblin idle.flc");
  EXPECT_EQ(box->toolTip(), "Idle / Stání na místě: /units/goblin idle.flc");
  EXPECT_EQ(form.SlotFile(2), std::nullopt);
}

// Several files dropped at once, on a box or beside the boxes, fill the
// slots their names name; one that fits none is named in the log.
TEST_F(Form1Picker, SeveralFilesDroppedFillTheirSlotsByName) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/units/Módy/walk.flc"), QUrl::fromLocalFile("/units/die1.FLC"),
                QUrl::fromLocalFile("/units/banner.flc")});
  for (QWidget* target :
       {static_cast<QWidget*>(Control<QLineEdit>(form, "Edit3")), static_cast<QWidget*>(&form)}) {
    form.ResetClicked();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_EQ(form.SlotFile(1), "/units/Módy/walk.flc");
    EXPECT_EQ(form.SlotFile(9), "/units/die1.FLC");
    EXPECT_EQ(form.SlotFile(3), std::nullopt) << "the box dropped on goes by the names too";
    const QString log = Control<QPlainTextEdit>(form, "Memo")->toPlainText();
    EXPECT_TRUE(log.startsWith("/units/banner.flc: its name matches no slot")) << log.toStdString();
  }
}

// A path longer than its box shows its end, the file's name, and the run
// still reads the whole path.
// The box shows the slot's name first, however long the file's name is.
TEST_F(Form1Picker, LongNameShowsTheSlotFirst) {
  const std::string path =
      "/home/modder/Games/Módy/units/Mounted Warrior of the Northern Kingdoms Walk Cycle A.flc";
  answer = QString::fromStdString(path);
  ClickPicker(1);
  QLineEdit* box = Control<QLineEdit>(form, "Edit1");
  ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width()) << "name too short";
  box->grab();  // a paint settles the scroll
  const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_LT(caret.left(), box->width() / 4) << "the start of the text is in view";
  EXPECT_TRUE(box->text().startsWith("Walk: Mounted Warrior"));
  EXPECT_EQ(form.SlotFile(1), path);
}

}  // namespace
}  // namespace orlanvex::test
