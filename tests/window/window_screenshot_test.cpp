// Writes docs/window.png when ORLANVEX_WINDOW_SCREENSHOT names the file: the
// window after a real run of the three samples, with no ffmpeg anywhere. Run it under xvfb-run so
// the window is drawn as on a desktop.
#include <gtest/gtest.h>
#include <QImage>
#include <QPushButton>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/temp_dir.h"
#include "window/core/form_layout.h"
#include "window/form1.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

TEST(WindowScreenshot, SavedWhenAsked) {
  const char* target = std::getenv("ORLANVEX_WINDOW_SCREENSHOT");
  if (target == nullptr || *target == '\0') GTEST_SKIP() << "ORLANVEX_WINDOW_SCREENSHOT not set";
  TestApplication();
  TempDir program, inputs, no_ffmpeg;
  WindowEnvironment env;
  env.run.program_folder = program.Folder();
  env.run.converter_folder = program.Folder();
  env.run.search_path = FromFsPath(no_ffmpeg.path());  // the default converter needs none
  TForm1 form(env);
  // As `orlanvex walk.flc run.flc die1.flc` starts it: the samples, by name.
  std::vector<std::string> files;
  for (const char* name : {"walk.flc", "run.flc", "die1.flc"}) {
    files.push_back(inputs.Folder() + name);
    ASSERT_TRUE(
        CopyFileReplacing(std::string(ORLANVEX_SAMPLES) + kPathSeparator + name, files.back()));
  }
  form.FilesGiven(files);
  form.show();
  ClickAndWait(form, form.findChild<QPushButton*>("Button1"));
  QCoreApplication::processEvents();

  const QImage shot = form.grab().toImage();
  ASSERT_TRUE(shot.save(QString::fromLocal8Bit(target), "PNG"));
  EXPECT_EQ(QImage(QString::fromLocal8Bit(target)).size(), QSize(kClientWidth, kClientHeight));
}

}  // namespace
}  // namespace orlanvex::test
