// A converter that never ends, under the window: only closing the window ends
// the run. Then no converter is left running, and the files an earlier run
// left in the export folder are as they were.
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/convert.h"
#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/own_processes.h"
#include "support/program_folder_environment.h"
#include "support/scoped_variable.h"
#include "support/temp_dir.h"
#include "window/form1.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

// The close timer is armed before Convert is clicked, so this delay has to cover the start of the
// run and the converter's first output line.
constexpr int kCloseAfterMs = 500;
constexpr int kGiveUpAfterMs = 30000;  // a failing test ends instead of hanging

TEST(NeverEndingConverter, ClosingTheWindowStopsItAndKeepsEarlierFiles) {
  TestApplication();
  TempDir program, temp, inputs;
  const ScopedVariable tmpdir("TMPDIR", temp.Folder());  // the run's private folder goes here
  const std::string export_dir = program.Folder() + "Export" + kPathSeparator;
  ASSERT_TRUE(ForceDirectories(export_dir));
  const std::string earlier_index = "0:0\r\nCenterX:3\r\nCenterY:0\r\n";
  const std::string earlier_sprite = "an earlier run's sprite";
  WriteWholeFile(export_dir + "liste.txt", earlier_index);
  WriteWholeFile(export_dir + "0_0.bmp", earlier_sprite);
  const std::string converter = program.Folder() + "ffmpeg";
  WriteWholeFile(converter, "#!/bin/sh\necho $$\nexec sleep 621\n");
  ASSERT_EQ(chmod(converter.c_str(), 0755), 0);
  WriteFlicFile(inputs.Folder() + "walk.flc", UnitFlic(40, 30, 16));

  WindowEnvironment env = ProgramFolderEnvironment(program.Folder(), ConverterKind::kFfmpeg);
  TForm1 form(env);
  std::vector<QString> errors;
  form.report_error = [&](const QString& text) { errors.push_back(text); };
  form.show_open_dialog = [&](QFileDialog&) {
    return QString::fromStdString(inputs.Folder() + "walk.flc");
  };
  Control<QPushButton>(form, "Button2")->click();
  form.show();

  QPlainTextEdit* log = Control<QPlainTextEdit>(form, "Memo");
  // The converter says its process id on the line after the run's first.
  auto converter_pid = [log] {
    const QStringList lines = log->toPlainText().split('\n');
    return lines.value(lines.indexOf("Converting ... | Převádim ...") + 1).toInt();
  };
  QTimer::singleShot(kCloseAfterMs, &form, [&] { form.close(); });
  QTimer::singleShot(kGiveUpAfterMs, &form, [&] {
    ADD_FAILURE() << "closing did not end the run";
    if (converter_pid() > 0) kill(converter_pid(), SIGKILL);
  });
  ClickAndWait(form, Control<QPushButton>(form, "Button1"));

  EXPECT_GT(converter_pid(), 0) << "the converter ran";
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(errors.empty()) << "closing is no error";
  int status = 0;
  EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD) << "no converter left unreaped";
  EXPECT_EQ(StillRunning({converter_pid()}), std::vector<int>{}) << "none left running";
  EXPECT_TRUE(std::filesystem::is_empty(temp.path())) << "the run's temporary folder is gone";
  EXPECT_FALSE(log->toPlainText().contains("Done. | Hotovo."));
  EXPECT_EQ(ReadFile(export_dir + "liste.txt"), earlier_index);
  EXPECT_EQ(ReadFile(export_dir + "0_0.bmp"), earlier_sprite);
}

}  // namespace
}  // namespace orlanvex::test
