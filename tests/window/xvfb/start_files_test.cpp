// The Qt window on a real X server (Xvfb), started as `orlanvex walk.flc
// run.flc die1.flc` would start it, with no ffmpeg anywhere: one click on
// Convert writes the same files, byte for byte, as orlanvex-cli with the
// built-in converter.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPushButton>

#include <cstdlib>
#include <string>
#include <vector>

#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "window/core/window_arguments.h"
#include "window/form1.h"
#include "window/window_test_support.h"

namespace orlanvex::test {
namespace {

TEST(WindowStartFiles, ConvertWritesWhatTheCliWritesWithTheBuiltInConverter) {
  TestApplication();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "runs under Xvfb";
  TempDir program, home, work, empty;
  // No ffmpeg on PATH, nor beside the program.
  const std::string no_ffmpeg = FromFsPath(empty.path());
  ASSERT_EQ(setenv("PATH", no_ffmpeg.c_str(), 1), 0);
  ASSERT_FALSE(FindConverter(program.Folder(), no_ffmpeg).has_value());

  const std::string samples = std::string(ORLANVEX_SAMPLES) + kPathSeparator;
  std::vector<std::string> files;
  for (const char* name : {"walk.flc", "run.flc", "die1.flc"}) files.push_back(samples + name);

  std::vector<std::string> cli = {ORLANVEX_CLI_PATH, "--converter", "builtin", "--export",
                                  work.Folder() + "Export"};
  cli.insert(cli.end(), files.begin(), files.end());
  const ProgramResult reference = RunProgram(cli);
  ASSERT_EQ(reference.exit_code, 0) << reference.out << reference.err;

  const WindowArgumentsParse parsed = ParseWindowArguments(files);
  ASSERT_TRUE(parsed.arguments.has_value()) << parsed.error;
  WindowEnvironment env = MakeWindowEnvironment(program.Folder(), home.Folder(), no_ffmpeg.c_str());
  env.run.converter = parsed.arguments->converter;
  TForm1 form(env);
  QStringList errors;
  form.report_error = [&errors](const QString& text) { errors << text; };
  form.show();
  form.FilesGiven(parsed.arguments->files);
  ClickAndWait(form, Control<QPushButton>(form, "Button1"));

  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  const auto expected = FolderContents(work.Folder() + "Export");
  ASSERT_EQ(expected.size(), 41u) << "forty sprites and liste.txt";
  EXPECT_EQ(FolderContents(program.Folder() + "Export"), expected);
}

}  // namespace
}  // namespace orlanvex::test
