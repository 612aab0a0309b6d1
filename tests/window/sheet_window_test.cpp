// The result window after a real run in the Qt window: it opens on its own,
// zooms by whole pixels, plays, opens the export folder, and a click on the
// preview brings it back. With ORLANVEX_SHEET_SCREENSHOT naming a file (run
// under xvfb-run) it saves docs/sheet-window.png.
#include <gtest/gtest.h>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/program_folder_environment.h"
#include "support/temp_dir.h"
#include "window/core/form_layout.h"
#include "window/form1.h"
#include "window/preview_widget.h"
#include "window/sheet_window.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

// Runs one real two-slot conversion in the constructor, so each test of the fixture starts with
// the result window already made from fresh files. The tests reach that window through the form
// and press its buttons by object name, then look at the viewer's state or at grabbed pixels. The
// folder button is tried twice: here with a replaced opener, and in a separate test with its own
// form, whose search path is a folder the test fills itself.
class SheetWindowAfterRun : public ::testing::Test {
 protected:
  // The form is built before this body runs, and widgets need the application object first. That
  // is why Environment() calls TestApplication() itself.
  SheetWindowAfterRun() : form(Environment()) {
    TestApplication();
    form.report_error = [this](const QString& text) { errors.push_back(text); };
    QString next;
    // The hook refers to a local of this constructor, so it serves only the clicks below; a test
    // that picks another file has to set its own hook first.
    form.show_open_dialog = [&next](QFileDialog&) { return next; };
    for (const auto& [slot, name] : {std::pair{1, "walk.flc"}, std::pair{2, "run.flc"}}) {
      // The name has to be in place before the click, because the click asks the hook for it.
      next = QString::fromStdString(inputs.Folder() + name);
      WriteFlicFile(next.toStdString(), UnitFlic(64, 48, 24));
      Control<QPushButton>(form, "Button" + std::to_string(slot + 1))->click();
    }
    form.show();
    ClickAndWait(form, Control<QPushButton>(form, "Button1"));
    // Delivers events still queued when the run ends, so the tests find the result window shown
    // and laid out.
    QCoreApplication::processEvents();
  }

  WindowEnvironment Environment() {
    TestApplication();
    WindowEnvironment env = ProgramFolderEnvironment(program.Folder(), ConverterKind::kFfmpeg);
    // The real converter is looked up on PATH. An unset PATH gives a null pointer, which a
    // std::string cannot be made from, hence the fallback.
    env.run.search_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin";
    return env;
  }

  // Order matters: the form's environment uses the program folder, so the folders are made before
  // the form and removed after it.
  TempDir program, inputs;
  TForm1 form;
  QStringList errors;
};

TEST_F(SheetWindowAfterRun, OpensWithEverySpriteAndComesBackFromThePreview) {
  // Checked first, so that a failed run reports its own message and not just a missing window.
  ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  SheetWindow* window = form.SpriteSheetWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowTitle().startsWith("Sprites | Sprity"))
      << window->windowTitle().toStdString();
  // Each slot yields five sprite numbers, walk 0 to 4 and run 5 to 9, so 2 * 5 * 3 = 30 sprites.
  EXPECT_EQ(window->Viewer()->Sheet().layout.sprite_count, 30u);  // two slots of 3 frames a block
  EXPECT_EQ(form.size(), QSize(kClientWidth, kClientHeight));  // the main window keeps its layout

  // The same pointer is used after the close, so closing may only hide the window, not delete it.
  window->close();
  EXPECT_FALSE(window->isVisible());
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers the press before it returns, so the window can be checked at once.
  QCoreApplication::sendEvent(Control<PreviewWidget>(form, "img"), &press);
  EXPECT_TRUE(window->isVisible());
}

// At 2 x every sprite pixel is a 2 x 2 block where the layout puts the sprite.
TEST_F(SheetWindowAfterRun, ZoomShowsWholePixelBlocks) {
  SheetWindow* window = form.SpriteSheetWindow();
  ASSERT_NE(window, nullptr);
  Control<QPushButton>(*window, "Zoom2")->click();
  const SheetViewer& viewer = *window->Viewer();
  EXPECT_EQ(viewer.Zoom(), 2);
  auto* canvas = Control<QWidget>(*window, "SheetCanvas");
  EXPECT_EQ(canvas->size(), QSize(2 * viewer.Picture().Width(), 2 * viewer.Picture().Height()));
  // The layout's rectangles are in unzoomed sheet pixels, so the grab below doubles both position
  // and size.
  const SheetFrame& frame = viewer.Sheet().layout.rows[0].frames[0];
  const Surface32& sprite = viewer.Sheet().sprites[0][0];
  const QImage shown = canvas
                           ->grab(QRect(2 * frame.rect.left, 2 * frame.rect.top, 2 * sprite.Width(),
                                        2 * sprite.Height()))
                           .toImage();
  int wrong = 0;
  for (int y = 0; y < 2 * sprite.Height(); ++y) {
    for (int x = 0; x < 2 * sprite.Width(); ++x) {
      // Halving the canvas position finds the sprite pixel: columns 0 and 1 both read column 0,
      // columns 2 and 3 read column 1. Alpha is forced to full on both sides so that only colour
      // counts.
      wrong += (shown.pixel(x, y) | 0xFF000000) != (sprite.Pixel(x / 2, y / 2) | 0xFF000000);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(SheetWindowAfterRun, PlayAndTheFolderButton) {
  SheetWindow* window = form.SpriteSheetWindow();
  ASSERT_NE(window, nullptr);
  std::vector<std::string> opened;
  // Stands in for the file manager, noting the folder and reporting success, so no program is
  // started.
  form.open_in_file_manager = [&opened](const std::string& folder, const std::string&) {
    opened.push_back(folder);
    return true;
  };
  Control<QPushButton>(*window, "OpenFolder")->click();
  EXPECT_EQ(opened, std::vector<std::string>{program.Folder() + "Export"});

  Control<QPushButton>(*window, "Play")->click();
  EXPECT_TRUE(window->Viewer()->Playing());
  // The unit figure's animations run at 70 ms a frame: within half a second
  // the first row has moved on.
  QElapsedTimer waited;
  waited.start();
  // Playback needs the event loop, so the wait pumps events instead of sleeping. It ends as soon
  // as the row leaves frame 0, or after two seconds, when the check below fails.
  while (window->Viewer()->RowFrame(0) == 0 && waited.elapsed() < 2000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  EXPECT_NE(window->Viewer()->RowFrame(0), 0u);
  Control<QPushButton>(*window, "Play")->click();
  EXPECT_FALSE(window->Viewer()->Playing());
}

// The result window's button is the main window's: the file manager found on
// the window's search path is given the sheet's folder, and without one the
// main window's log says what to install.
TEST(SheetWindowFolder, ShownByTheOpenerOnTheSearchPathOrSaidWhatToInstall) {
  TestApplication();
  TempDir program, inputs, bin, out;
  // The search path is the still empty bin folder, so no opener can be found there yet; the
  // built-in converter lets the run work without ffmpeg.
  TForm1 form(
      ProgramFolderEnvironment(program.Folder(), ConverterKind::kBuiltin, bin.path().string()));
  const QString walk = QString::fromStdString(inputs.Folder() + "walk.flc");
  WriteFlicFile(walk.toStdString(), UnitFlic(40, 30, 8));
  form.show_open_dialog = [&walk](QFileDialog&) { return walk; };
  Control<QPushButton>(form, "Button2")->click();
  form.show();
  ClickAndWait(form, Control<QPushButton>(form, "Button1"));
  SheetWindow* window = form.SpriteSheetWindow();
  ASSERT_NE(window, nullptr);
  const std::string folder = program.Folder() + "Export";

  Control<QPushButton>(*window, "OpenFolder")->click();
  // Kept for the end of the test too: a successful opening must add no line to this log.
  const QStringList log = Control<QPlainTextEdit>(form, "Memo")->toPlainText().split('\n');
  EXPECT_EQ(log.back().toStdString(),
            folder +
                ": the file manager could not be started | správce souborů nelze spustit: "
                "xdg-open is not installed; install the xdg-utils package | xdg-open není "
                "nainstalován; nainstalujte balík xdg-utils");

  const std::string record = out.Folder() + "argument";
  // The script writes to a .part file and renames it, so once the record exists it is complete.
  // printf adds no line break, so the content equals the folder name exactly.
  WriteWholeFile(bin.Folder() + "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" >'" + record +
                                                ".part'\nmv '" + record + ".part' '" + record +
                                                "'\n");
  // Added after the form was built, so the second click succeeds only if the opener is looked up
  // anew on each press.
  fs::permissions(bin.path() / "xdg-open", fs::perms::owner_all);
  Control<QPushButton>(*window, "OpenFolder")->click();
  // The opener is a separate process, so its record is waited for, at most 200 * 25 ms = 5
  // seconds.
  for (int i = 0; i < 200 && !FileExists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  EXPECT_EQ(ReadFile(record), folder);
  EXPECT_EQ(Control<QPlainTextEdit>(form, "Memo")->toPlainText().split('\n').size(), log.size());
}

TEST_F(SheetWindowAfterRun, ScreenshotSavedWhenAsked) {
  const char* target = std::getenv("ORLANVEX_SHEET_SCREENSHOT");
  // An empty value counts as unset. The fixture's conversion has already run by this point, even
  // when the test is skipped.
  if (target == nullptr || *target == '\0') GTEST_SKIP() << "ORLANVEX_SHEET_SCREENSHOT not set";
  SheetWindow* window = form.SpriteSheetWindow();
  ASSERT_NE(window, nullptr);
  Control<QPushButton>(*window, "Zoom2")->click();
  window->resize(720, 520);
  // Lets the new size reach the layout before the scroll bars are set and the picture is taken.
  QCoreApplication::processEvents();
  Control<QScrollArea>(*window, "SheetScroll")->verticalScrollBar()->setValue(0);
  Control<QScrollArea>(*window, "SheetScroll")->horizontalScrollBar()->setValue(0);
  ASSERT_TRUE(window->grab().toImage().save(QString::fromLocal8Bit(target), "PNG"));
}

}  // namespace
}  // namespace orlanvex::test
