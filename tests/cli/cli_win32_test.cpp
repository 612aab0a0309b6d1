// orlanvex-cli.exe run whole under Wine: copied with a fake ffmpeg.exe beside
// it into a folder whose name has spaces and Czech letters, the fake handing
// over a prepared GIF as its output.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "samples/unit_animation.h"
#include "support/cli_runner.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/gif_fixture.h"
#include "support/run_program.h"
#include "support/summary_line.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 24;  // eight blocks of three frames: 15 sprites

// Each test gets a new fixture, hence its own folders and its own copy of the program. Both folder
// names end in a separator, so file names are appended directly. Run starts the copy from work_,
// which is why the default Export folder is looked for there.
class CliWin32 : public testing::Test {
 protected:
  void SetUp() override {
    bin_ = root_.Folder() + "Hry a módy" + kPathSeparator + "Orlanvex ěščř" + kPathSeparator;
    work_ = root_.Folder() + "Práce s mezerou" + kPathSeparator;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on half-built
    // folders.
    ASSERT_TRUE(ForceDirectories(bin_));
    ASSERT_TRUE(ForceDirectories(work_));
    // The program looks for ffmpeg.exe in its own folder. Running a copy lets each test decide
    // what lies beside it without touching the build folder.
    const std::string cli_copy = bin_ + "orlanvex-cli.exe";
    ASSERT_TRUE(CopyFileReplacing(ORLANVEX_CLI_PATH, cli_copy));
    cli_.SetProgram(cli_copy);
    cli_.SetWorkFolder(work_);
    gif_ = root_.Folder() + "připravený.gif";
    WriteUnitGif(gif_, kFrames);
    flic_ = work_ + "chůze vojáka.flc";
    // Enough only for tests where nothing decodes the file; those that convert for real write
    // their own FLIC with UnitFlic.
    WriteWholeFile(flic_, "not read by the fake");
    // Set in this process for the programs it starts to inherit. The wide call keeps the Czech
    // letters whatever the ANSI code page is.
    SetEnvironmentVariableW(L"ORLANVEX_FAKE_GIF", Utf8ToWide(gif_).c_str());
  }
  // A null value deletes the variable, so it does not reach later tests in the same process.
  void TearDown() override { SetEnvironmentVariableW(L"ORLANVEX_FAKE_GIF", nullptr); }

  // Declared first and so destroyed last, after the runner that works inside it.
  TempDir root_;
  std::string bin_, work_, gif_, flic_;
  CliRunner cli_;
};

TEST_F(CliWin32, ConvertsThroughTheConverterBesideIt) {
  ASSERT_TRUE(CopyFileReplacing(
      std::string(ORLANVEX_FAKE_CONVERTERS) + kPathSeparator + "copy_gif_from_env.exe",
      bin_ + "ffmpeg.exe"));
  const ProgramResult result = cli_.Run({"--walk", flic_, "--gif", "--converter", "ffmpeg"});
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;

  // The converter's own line comes between the program's lines. The 24 frames can only come from
  // the prepared GIF, as the FLIC holds plain text.
  const std::string head = "Converting ... | Převádim ...\nfake converter: writing the GIF\n" +
                           FileNameOf(flic_) + ": 24 frames | 24 snímků\nDone. | Hotovo.\n";
  // The elapsed time differs from run to run, so the text before and after that line is compared
  // instead.
  EXPECT_TRUE(PrintsAroundElapsedLine(result.out, head, SummaryLine(15, work_ + "Export")));

  const std::string export_dir = work_ + "Export" + kPathSeparator;
  // The walk slot starts at sprite 0 and has five sprites of 24 / 8 = 3 frames: 0_0.bmp to
  // 4_2.bmp, 15 files.
  for (int sprite = 0; sprite < 5; ++sprite) {
    for (int n = 0; n < 3; ++n) {
      const std::string name = std::to_string(sprite) + "_" + std::to_string(n) + ".bmp";
      EXPECT_TRUE(FileExists(export_dir + name)) << name;
    }
  }
  const std::string index = ReadFile(export_dir + "liste.txt");
  EXPECT_TRUE(index.starts_with("0:0\r\nCenterX:")) << index;  // no byte-order mark
  EXPECT_TRUE(index.ends_with("\r\nCenterY:0\r\n"));
  // Three lines for each of 15 sprites give 45. Equal counts of both characters would expose a
  // bare line feed or a doubled carriage return.
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 45);
  EXPECT_EQ(std::count(index.begin(), index.end(), '\r'), 45);
  // The GIF copy is named for the slot, not for the source file.
  EXPECT_TRUE(FileExists(work_ + "Export_GIF" + kPathSeparator + "walk.gif"));
}

// Files dropped onto the program arrive as full paths, one argument each:
// named for their slots, they need no option (nor, with the built-in
// converter, any ffmpeg.exe).
TEST_F(CliWin32, DroppedFilesFillTheSlotsTheyAreNamedFor) {
  // The mixed case shows that the slot is matched without regard to case. The file checked below,
  // 4_2.bmp, is the last one 24 walk frames give.
  const std::string walk = work_ + "Walk.FLC";
  WriteFlicFile(walk, UnitFlic(40, 30, 24));
  const ProgramResult result = cli_.Run({walk});
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_TRUE(FileExists(work_ + "Export" + kPathSeparator + "4_2.bmp"));
}

// The help shows paths as Windows writes them.
TEST_F(CliWin32, HelpShowsWindowsPaths) {
  const ProgramResult help = cli_.Run({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  for (const char* path : {".\\Export", ".\\Unit_GIF", "C:\\Data\\die.flc", "C:\\Sprites",
                           "Export_GIF\\walk.gif", "units\\goblin\\walk.flc"}) {
    EXPECT_NE(help.out.find(path), std::string::npos) << path;
  }
  // Neither the POSIX temporary folder nor a forward-slash relative path may remain in the Windows
  // text.
  EXPECT_EQ(help.out.find("/tmp"), std::string::npos);
  EXPECT_EQ(help.out.find("./"), std::string::npos);
}

// SetUp leaves no ffmpeg.exe beside the copy, so asking for that converter must end with status 1
// before an Export folder is made.
TEST_F(CliWin32, WithoutAConverterStopsAtTheCheck) {
  const ProgramResult result = cli_.Run({"--walk", flic_, "--converter", "ffmpeg"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_TRUE(result.out.starts_with(
      "File ffmpeg.exe not found !!! | Soubor ffmpeg.exe nenalezen !!!\nPut ffmpeg.exe beside the "
      "program, in "))
      << result.out;
  EXPECT_EQ(result.out.find("PATH"), std::string::npos)
      << "Windows users put it beside the program";
  EXPECT_NE(result.out.find("; get it from https://ffmpeg.org/download.html | Dejte ffmpeg.exe"),
            std::string::npos);
  EXPECT_FALSE(DirectoryExists(work_ + "Export"));
}

// The built-in converter needs no ffmpeg.exe: a real FLIC under a Czech name
// becomes its sprites and GIF copy, and the log names the file and its frames.
TEST_F(CliWin32, BuiltinConverterNeedsNoConverterProgram) {
  const std::string flic = work_ + "útok jednotky.flc";
  WriteFlicFile(flic, UnitFlic(40, 30, 24, true));
  const ProgramResult result = cli_.Run({"--walk", flic, "--gif"});
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_TRUE(result.out.starts_with("Converting ... | Převádim ...\n" + FileNameOf(flic) +
                                     ": 24 frames | 24 snímků\nDone. | Hotovo.\n"))
      << result.out;
  const std::string index = ReadFile(work_ + "Export" + kPathSeparator + "liste.txt");
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 45);
  EXPECT_TRUE(FileExists(work_ + "Export_GIF" + kPathSeparator + "walk.gif"));
}

// The real ffmpeg.exe beside the program, on a FLIC file from our writer.
TEST_F(CliWin32, ConvertsWithTheRealFfmpegBesideIt) {
  const std::string ffmpeg = ORLANVEX_WINDOWS_FFMPEG;
  // The real converter is an optional download, so its absence skips the test instead of failing
  // it.
  if (!FileExists(ffmpeg))
    GTEST_SKIP() << "no " << ffmpeg << ": scripts/setup test fetches it from npm";
  ASSERT_TRUE(CopyFileReplacing(ffmpeg, bin_ + "ffmpeg.exe"));
  const std::string flic = work_ + "běh.flc";
  WriteFlicFile(flic, UnitFlic(40, 30, 16));
  const ProgramResult result = cli_.Run({"--run", flic, "--converter", "ffmpeg", "--quiet"});
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  // With --quiet the line giving the file and its frame count is absent, so Done follows directly.
  EXPECT_TRUE(result.out.starts_with("Converting ... | Převádim ...\nDone. | Hotovo.\n"))
      << result.out;
  const std::string export_dir = work_ + "Export" + kPathSeparator;
  // The run slot starts at sprite 5, and 16 frames give 16 / 8 = 2 for each sprite, so the names
  // go from 5_0.bmp to 9_1.bmp.
  for (const char* name : {"5_0.bmp", "5_1.bmp", "9_1.bmp"}) {
    EXPECT_TRUE(FileExists(export_dir + name)) << name;
  }
  const std::string index = ReadFile(export_dir + "liste.txt");
  EXPECT_TRUE(index.starts_with("5:0\r\nCenterX:")) << index;
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 30) << "ten sprites, three lines each";
}

// The Windows help switch must be taken as a request for help, not as a file name, and end with
// status 0.
TEST_F(CliWin32, SlashQuestionMarkShowsTheHelp) {
  const ProgramResult result = cli_.Run({"/?"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(result.out.find("--walk"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("--export"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace orlanvex::test
