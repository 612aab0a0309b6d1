// The window's help: F1 shows the usage, the slot mapping and where the
// files go; `orlanvex --help` and `--version` answer on the console, with
// no display needed, and open no window.
#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QPushButton>

#include <string>

#include "support/run_program.h"
#include "window/core/window_help.h"
#include "window/form1.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

TEST(WindowHelp, F1ShowsTheHelp) {
  TestApplication();
  TForm1 form;
  QStringList shown;
  form.show_help = [&](const QString& text) { shown << text; };
  form.show();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(Control<QPushButton>(form, "Button1"), &f1);
  ASSERT_EQ(shown.size(), 1) << "F1 on a control of the window";
  const std::string help = shown.front().toStdString();
  EXPECT_EQ(help, WindowHelpText());
  for (const char* part : {"orlanvex [--converter auto|builtin|ffmpeg]", "walk      WALK, RUN",
                           "export folder", "Remove stale sprites | Odstranit staré sprity"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
}

TEST(WindowHelp, HelpAndVersionAnswerOnTheConsoleWithoutADisplay) {
  const std::string program = std::string(ORLANVEX_BUILD_DIR) + "/orlanvex";
  const std::vector<std::string> no_display = {"PATH=/usr/bin:/bin", "HOME=/nonexistent"};
  const ProgramResult help = RunProgram({program, "--help"}, {no_display, {}});
  EXPECT_EQ(help.exit_code, 0) << help.err;
  EXPECT_EQ(help.out, WindowHelpText() + "\n");
  const ProgramResult version = RunProgram({program, "--version"}, {no_display, {}});
  EXPECT_EQ(version.exit_code, 0) << version.err;
  EXPECT_EQ(version.out, "orlanvex " ORLANVEX_VERSION "\n");
}

}  // namespace
}  // namespace orlanvex::test
