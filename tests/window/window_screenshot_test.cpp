// Writes docs/window.png when ORLANVEX_WINDOW_SCREENSHOT names the file; run
// it under xvfb-run so the window is drawn as on a desktop.
#include <gtest/gtest.h>
#include <QImage>

#include <cstdlib>

#include "app/window/form1.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

TEST(WindowScreenshot, SavedWhenAsked) {
  const char* target = std::getenv("ORLANVEX_WINDOW_SCREENSHOT");
  if (target == nullptr || *target == '\0') GTEST_SKIP() << "ORLANVEX_WINDOW_SCREENSHOT not set";
  TestApplication();
  TForm1 form;
  form.show();
  QCoreApplication::processEvents();
  const QImage shot = form.grab().toImage();
  ASSERT_TRUE(shot.save(QString::fromLocal8Bit(target), "PNG"));
  EXPECT_EQ(QImage(QString::fromLocal8Bit(target)).size(), QSize(647, 384));
}

}  // namespace
}  // namespace orlanvex::test
