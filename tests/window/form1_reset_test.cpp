// Reset: captions back, log empty; the rest of the window as it was.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "support/program_folder_environment.h"
#include "support/temp_dir.h"
#include "window/form1.h"
#include "window/preview_widget.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

// No converter anywhere: every run fails at its first step.
WindowEnvironment WithoutConverter(const TempDir& dir) {
  WindowEnvironment env = ProgramFolderEnvironment(dir.Folder(), ConverterKind::kFfmpeg);
  return env;
}

// State of both kinds is set up first, what Reset clears and what it must leave. Then a run fails,
// and only after that is Reset pressed.
TEST(Form1Reset, AfterAFailedRunCaptionsComeBackTheLogEmptiesAndTheBarStaysRed) {
  TestApplication();
  TempDir dir;
  TForm1 form(WithoutConverter(dir));
  const std::string run = dir.Folder() + "run.flc";
  WriteWholeFile(run, "a file, whatever it holds, for the run to look for its converter");
  form.show_open_dialog = [&run](QFileDialog&) { return QString::fromStdString(run); };
  // Slot N is picked with button N + 1, so this click puts the file into slot 2.
  Control<QPushButton>(form, "Button3")->click();
  Control<QPushButton>(form, "Button14")->click();
  Control<QLineEdit>(form, "Edit14")->setText("Out");
  Control<QCheckBox>(form, "CheckBox")->setChecked(true);
  Surface32 sprite(2, 2);
  sprite.Clear(MakeArgb(0, 255, 0));
  // The run fails before it converts a slot, so the picture and the mark are put in by hand; both
  // have to outlast the failed run as well as Reset.
  form.View().PaintSprite(sprite);
  form.View().ShowSlotMark(7, SlotMark::kPassed);

  ClickAndWait(form, Control<QPushButton>(form, "Button1"));
  auto* memo = Control<QPlainTextEdit>(form, "Memo");
  EXPECT_TRUE(memo->toPlainText().endsWith(
      QString::fromStdString(ConverterNotFoundLine() + "\n" + ConverterHintLine(dir.Folder()))));
  auto* bar = Control<QProgressBar>(form, "ProgressBar");
  // Asserted before Reset: if the bar were not already at 65 and red, the same checks afterwards
  // would prove nothing.
  ASSERT_EQ(bar->value(), 65);
  ASSERT_EQ(PaintedColour(*bar, bar->width() / 2, bar->height() / 2), QColor(255, 0, 0));

  Control<QPushButton>(form, "Button15")->click();
  // Goes through the whole slot table, so slots that were never filled are checked along with the
  // picked ones.
  for (const AnimationSlot& slot : kSlots)
    EXPECT_EQ(form.SlotPathText(slot.slot), slot.slot_caption);
  EXPECT_TRUE(memo->toPlainText().isEmpty());
  // An empty text document still has one block, so 1 is the lowest count there is.
  EXPECT_EQ(memo->blockCount(), 1) << "not even an empty line is left";
  EXPECT_EQ(bar->value(), 65);
  EXPECT_EQ(PaintedColour(*bar, bar->width() / 2, bar->height() / 2), QColor(255, 0, 0));
  EXPECT_EQ(form.View().ExportText(), "Out");
  EXPECT_TRUE(form.View().GifCopyChecked());
  EXPECT_TRUE(form.View().NearBlackChecked());
  EXPECT_EQ(Control<PreviewWidget>(form, "img")->Bitmap(), sprite);
  EXPECT_EQ(Control<QLineEdit>(form, "Edit7")->palette().color(QPalette::Base), QColor(0, 255, 0));

  // The next line goes first into the emptied log.
  form.AppendLog("Converting ... | Převádim ...");
  // Compared whole: a line break left behind by Reset would show up in front of this text.
  EXPECT_EQ(memo->toPlainText().toStdString(), "Converting ... | Převádim ...");
}

}  // namespace
}  // namespace orlanvex::test
