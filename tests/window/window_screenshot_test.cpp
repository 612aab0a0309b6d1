// Writes docs/window.png when ORLANVEX_WINDOW_SCREENSHOT names the file: the
// window after a real run of two slots. Run it under xvfb-run so the window
// is drawn as on a desktop.
#include <gtest/gtest.h>
#include <QImage>
#include <QPushButton>

#include <cstdlib>

#include "image/flic_writer.h"
#include "samples/unit_animation.h"
#include "support/temp_dir.h"
#include "window/form1.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

TEST(WindowScreenshot, SavedWhenAsked) {
  const char* target = std::getenv("ORLANVEX_WINDOW_SCREENSHOT");
  if (target == nullptr || *target == '\0') GTEST_SKIP() << "ORLANVEX_WINDOW_SCREENSHOT not set";
  TestApplication();
  TempDir program, inputs;
  WindowEnvironment env;
  env.run.converter = ConverterKind::kFfmpeg;
  env.run.program_folder = program.Folder();
  env.run.converter_folder = program.Folder();
  env.run.temp_folder = program.Folder();
  env.run.search_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin";
  TForm1 form(env);
  QString next;
  form.show_open_dialog = [&](QFileDialog&) { return next; };
  for (const auto& [slot, name] : {std::pair{1, "walk.flc"}, std::pair{2, "run.flc"}}) {
    next = QString::fromStdString(inputs.Folder() + name);
    WriteFlicFile(next.toStdString(), UnitFlic(64, 48, 24));
    form.findChild<QPushButton*>("Button" + QString::number(slot + 1))->click();
  }
  form.show();
  form.findChild<QPushButton*>("Button1")->click();
  QCoreApplication::processEvents();

  const QImage shot = form.grab().toImage();
  ASSERT_TRUE(shot.save(QString::fromLocal8Bit(target), "PNG"));
  EXPECT_EQ(QImage(QString::fromLocal8Bit(target)).size(), QSize(647, 384));
}

}  // namespace
}  // namespace orlanvex::test
