// The Qt view drawing what the logic asks: marks, log, bar, options,
// commands, preview, and calls brought to the window's thread.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "window/form1.h"
#include "window/preview_widget.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

// Drives a real form through its view and its public calls, then reads the outcome back from the
// Qt controls, which are found by object name. Colours are checked in the painted pixels as well
// as in the palette, because a style can paint something else than the palette says. Every test
// gets a form of its own, so marks, log lines and the error look do not carry over from one test
// to the next.
class Form1Host : public ::testing::Test {
 protected:
  QStringList LogLines() {
    QStringList lines;
    auto* memo = Control<QPlainTextEdit>(form, "Memo");
    // Walking the text blocks keeps empty lines, so a message that ends with a break shows up as
    // one more, empty, line.
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
    return lines;
  }

  QApplication& application = TestApplication();  // before any widget
  TForm1 form;
};

// A slot's file is the one given, not what its box shows: the box shows the
// slot's name and the file's, and text put into a box by other means fills
// nothing.
TEST_F(Form1Host, SlotFileIsTheFileGivenNotTheBoxText) {
  // No slot number is passed: the file's name alone leads to slot 12.
  form.FilesGiven({"/units/liedown.flc"});
  EXPECT_EQ(form.SlotFile(12), "/units/liedown.flc");
  EXPECT_EQ(Control<QLineEdit>(form, "Edit12")->text().toStdString(), "Lie Down: liedown.flc");
  Control<QLineEdit>(form, "Edit1")->setText("/units/walk.flc");
  EXPECT_EQ(form.SlotFile(1), std::nullopt);
  EXPECT_EQ(form.SlotFile(13), std::nullopt);  // untouched
}

TEST_F(Form1Host, SlotMarksColourThePathBox) {
  QLineEdit* box = Control<QLineEdit>(form, "Edit5");
  // Read before any mark is set, so the last case proves that the box returns to the colour it
  // opened with.
  const QColor plain = box->palette().color(QPalette::Base);
  EXPECT_EQ(plain, QApplication::palette(box).color(QPalette::Base));
  struct Case {
    SlotMark mark;
    QColor colour;
  };
  for (const Case& c :
       {Case{SlotMark::kConverting, QColor(255, 255, 0)},
        Case{SlotMark::kPassed, QColor(0, 255, 0)}, Case{SlotMark::kPlain, plain}}) {
    form.View().ShowSlotMark(5, c.mark);
    EXPECT_EQ(box->palette().color(QPalette::Base), c.colour);
    // Right of the caption, inside the frame: the box's background as painted.
    EXPECT_EQ(PaintedColour(*box, box->width() - 6, box->height() / 2), c.colour);
  }
  // Marking slot 5 must leave its neighbour alone.
  EXPECT_EQ(Control<QLineEdit>(form, "Edit4")->palette().color(QPalette::Base), plain);
}

TEST_F(Form1Host, LogAppendsLinesSplitsTheirBreaksAndShowsTheNewest) {
  form.AppendLog("Converting ... | Převádim ...");
  form.AppendLog("a\nb\r\nc");
  form.AppendLog("ends with a break\r\n");
  form.AppendLog("progress 1\rprogress 2");
  const QStringList lines = LogLines();
  // Five opening lines come first, then 1, 3, 2 and 2 from the four calls, 13 in all. A \r\n pair
  // counts as one break: "a\nb\r\nc" gives three lines, not four.
  ASSERT_EQ(lines.size(), 5 + 1 + 3 + 2 + 2);
  EXPECT_EQ(lines.mid(5), (QStringList{"Converting ... | Převádim ...", "a", "b", "c",
                                       "ends with a break", "", "progress 1", "progress 2"}));

  form.show();
  for (int i = 0; i < 40; ++i) form.AppendLog("line " + std::to_string(i));
  QScrollBar* bar = Control<QPlainTextEdit>(form, "Memo")->verticalScrollBar();
  // Without a range to scroll, the next check would pass as 0 == 0 and prove nothing.
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  form.hide();
}

TEST_F(Form1Host, ProgressErrorLookIsRedAndStays) {
  QProgressBar* bar = Control<QProgressBar>(form, "ProgressBar");
  form.View().ShowProgress(65);
  EXPECT_NE(PaintedColour(*bar, bar->width() / 2, bar->height() / 2), QColor(255, 0, 0));
  form.View().ShowProgress(30);
  form.View().ShowProgressError(true);
  EXPECT_EQ(bar->value(), 30) << "the error look keeps the position";
  // At 30 of 65 the bar is filled to about 46 percent of its width, so a point near the left edge
  // lies in the filled part. The right edge can only be sampled once the bar is full.
  EXPECT_EQ(PaintedColour(*bar, 5, bar->height() / 2), QColor(255, 0, 0));
  form.View().ShowProgress(65);
  EXPECT_EQ(PaintedColour(*bar, bar->width() - 5, bar->height() / 2), QColor(255, 0, 0));
  // Going back to 0 and filling again must not clear the red either.
  form.View().ShowProgress(0);
  form.View().ShowProgress(65);
  EXPECT_EQ(PaintedColour(*bar, bar->width() / 2, bar->height() / 2), QColor(255, 0, 0));
}

TEST_F(Form1Host, OptionsExportNameAndCommandsComeFromTheControls) {
  // The two options start in opposite states, so a view that read the wrong check box would fail
  // here before anything is clicked.
  EXPECT_FALSE(form.View().GifCopyChecked());
  EXPECT_TRUE(form.View().NearBlackChecked());
  Control<QCheckBox>(form, "CheckBox")->click();
  Control<QCheckBox>(form, "CheckBox1")->click();
  EXPECT_TRUE(form.View().GifCopyChecked());
  EXPECT_FALSE(form.View().NearBlackChecked());

  EXPECT_EQ(form.View().ExportText(), "Export");
  Control<QLineEdit>(form, "Edit14")->setText("Výstup/jednotky");
  EXPECT_EQ(form.View().ExportText(), "Výstup/jednotky");

  // Convert and reset go off, while a picker and the export name stay usable.
  form.View().EnableCommands(false);
  EXPECT_FALSE(Control<QPushButton>(form, "Button1")->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(form, "Button15")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(form, "Button2")->isEnabled());
  EXPECT_TRUE(Control<QLineEdit>(form, "Edit14")->isEnabled());
  form.View().EnableCommands(true);
  EXPECT_TRUE(Control<QPushButton>(form, "Button1")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(form, "Button15")->isEnabled());
}

TEST_F(Form1Host, PreviewShowsAnExactCopyAndBlanksToOpaqueBlack) {
  Surface32 sprite(3, 2);
  // Values just off black and white would reveal a preview that rounds or filters colours.
  sprite.SetPixel(0, 0, MakeArgb(8, 8, 8));
  sprite.SetPixel(1, 0, MakeArgb(247, 247, 247));
  sprite.SetPixel(2, 0, MakeArgb(10, 200, 30, 0));  // alpha is not applied
  sprite.SetPixel(0, 1, MakeArgb(1, 2, 3));
  form.View().PaintSprite(sprite);
  auto* img = Control<PreviewWidget>(form, "img");
  EXPECT_EQ(img->Bitmap(), sprite);
  sprite.SetPixel(0, 0, 0);  // the preview holds its own copy
  EXPECT_EQ(img->Bitmap().Pixel(0, 0), MakeArgb(8, 8, 8));

  const QImage painted = img->grab().toImage();
  // The sprite is drawn unscaled in the middle of a 288 by 162 preview: left is 285 / 2 = 142 and
  // top is 160 / 2 = 80. Integer division leaves the odd column on the right.
  const int left = (288 - 3) / 2, top = (162 - 2) / 2;
  EXPECT_EQ(painted.pixelColor(left, top), QColor(8, 8, 8));
  EXPECT_EQ(painted.pixelColor(left + 1, top), QColor(247, 247, 247));
  EXPECT_EQ(painted.pixelColor(left + 2, top), QColor(10, 200, 30));
  EXPECT_EQ(painted.pixelColor(left, top + 1), QColor(1, 2, 3));

  form.View().PaintBlank();
  // Blanking keeps the 3 by 2 size of the last sprite and changes only its pixels.
  EXPECT_EQ(img->Bitmap().Width(), 3);
  EXPECT_EQ(img->Bitmap().Height(), 2);
  for (Argb pixel : img->Bitmap().Pixels()) EXPECT_EQ(pixel, kOpaqueBlack);
  EXPECT_EQ(img->grab().toImage().pixelColor(left + 1, top), QColor(0, 0, 0));
}

TEST_F(Form1Host, CallsFromAnotherThreadRunOnTheWindowsThreadInOrder) {
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  std::thread([&] {
    for (int i = 0; i < 3; ++i) {
      // The index is captured by value because the call runs after the loop, and the thread
      // itself, have ended.
      form.View().CallOnWindowThread([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
  }).join();
  // The join above means all three calls are already posted, and nothing else touches the vectors,
  // so they need no lock.
  EXPECT_TRUE(order.empty()) << "never inside the caller";
  form.View().HandleWaitingEvents();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  // The test's thread made the form, so it is the window's thread.
  for (const std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(Form1Host, OutsideARunClosingJustCloses) {
  form.show();
  // close() returns false when the window refuses the close event, so true means nothing held it
  // back.
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace orlanvex::test
