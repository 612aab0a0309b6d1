// orlanvex-cli.exe in a console of its own under Wine, as a double click or
// a drop on it starts it, read as its user sees the console: Czech letters
// whatever the console's code page, no escape sequence shown as text, and at
// the end the help's start or the pack's table and failures in view above
// the prompt. These tests need a display for Wine's console window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/console_output.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "samples/unit_animation.h"
#include "support/cli_runner.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/own_console_win32.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

using namespace std::chrono_literals;

// Waited for by its English half, so that Czech letters gone wrong fail the
// test straight away, not by its timeout.
constexpr char kPromptStart[] = "Press any key |";
constexpr char kPrompt[] = "Press any key | Stiskněte libovolnou klávesu";
constexpr char kCzech[] = "Převádim ... | Chůze, Umření: žluťoučký kůň";

bool AnyRowHolds(const std::vector<std::string>& rows, const std::string& text) {
  return std::any_of(rows.begin(), rows.end(),
                     [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// The console this process writes to is one of its own, in the code page of
// each case: the letters on screen are the text's, never its bytes read in
// that code page; a file gets the UTF-8 bytes.
TEST(ConsoleOutput, CzechLettersShowWhateverTheCodePage) {
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  // Opened for reading too, as a console's standard output is.
  FILE* console = _wfopen(L"CONOUT$", L"r+b");
  ASSERT_NE(console, nullptr);
  const HANDLE handle =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  for (const UINT code_page : {852u, 437u, 1250u, 65001u}) {
    SetConsoleOutputCP(code_page);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(handle, &info));
    WriteText(console, std::string(kCzech) + "\n");
    const std::wstring expected = Utf8ToWide(kCzech);
    std::wstring shown(expected.size(), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(handle, shown.data(), static_cast<DWORD>(shown.size()),
                                {0, info.dwCursorPosition.Y}, &read);
    EXPECT_EQ(WideToUtf8(shown), kCzech) << "code page " << code_page;
  }
  EXPECT_FALSE(TakesEscapeSequences(console));
  CloseHandle(handle);
  std::fclose(console);
  FreeConsole();

  TempDir dir;
  const std::string path = dir.Folder() + "out.txt";
  FILE* file = _wfopen(Utf8ToWide(path).c_str(), L"wb");
  ASSERT_NE(file, nullptr);
  WriteText(file, kCzech);
  std::fclose(file);
  EXPECT_EQ(ReadFile(path), kCzech);
}

// What was dropped lies in work_; the program starts in elsewhere_, as
// Explorer starts it in a folder of its choosing.
class OwnConsole : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ForceDirectories(work_.Folder() + "Balíček\\skřet")); }

  bool NothingElsewhere() const { return std::filesystem::is_empty(elsewhere_.path()); }
  // The run is past its start once its index is written, where it belongs
  // or, wrongly, in the current folder.
  std::function<bool()> Written(const std::string& index) const {
    return [this, index] { return FileExists(index) || !NothingElsewhere(); };
  }

  TempDir work_, elsewhere_;
};

// A pack dropped on the program: its table, the failed unit's reason in
// Czech too, and the prompt are all in the window at the end, and no
// escape sequence was written as text anywhere.
TEST_F(OwnConsole, ADroppedPackEndsWithItsTableAndFailuresInView) {
  WriteFlicFile(work_.Folder() + "Balíček\\skřet\\Walk.flc", UnitFlic(40, 30, 8));
  ASSERT_TRUE(ForceDirectories(work_.Folder() + "Balíček\\Rozbitý"));
  WriteWholeFile(work_.Folder() + "Balíček\\Rozbitý\\Rozbitý.ini", "[Animations]\nRUN=Pryč.flc\n");
  OwnConsoleProgram cli(ORLANVEX_CLI_PATH, {work_.Folder() + "Balíček"}, elsewhere_.Folder());
  ASSERT_TRUE(cli.Started());
  const std::vector<std::string> rows = cli.RowsInViewOnceShown(
      kPromptStart, 30s, Written(work_.Folder() + "Export\\skřet\\liste.txt"));
  ASSERT_FALSE(rows.empty()) << Joined(cli.AllRows());
  EXPECT_TRUE(AnyRowHolds(rows, kPrompt)) << Joined(rows);
  EXPECT_TRUE(AnyRowHolds(rows, "1 of 2 units done | hotovo 1 z 2 jednotek")) << Joined(rows);
  // The failure's line is long enough to wrap: it is read across its rows.
  std::string in_view;
  for (const std::string& row : rows) in_view += row;
  const std::string failure =
      "Rozbitý: failed or empty slot | chybná nebo prázdná animace: " + work_.Folder() +
      "Balíček\\Rozbitý\\Rozbitý.ini: RUN=Pryč.flc: " + work_.Folder() +
      "Balíček\\Rozbitý\\Pryč.flc: No such file or directory | Soubor nebo složka neexistuje";
  EXPECT_NE(in_view.find(failure), std::string::npos) << Joined(rows);
  EXPECT_EQ(in_view.find(failure + ";"), std::string::npos) << "one reason, said once";
  const std::string everything = Joined(cli.AllRows());
  EXPECT_EQ(everything.find('\x1b'), std::string::npos) << everything;
  EXPECT_EQ(everything.find("[K"), std::string::npos) << everything;
  cli.PressKey();
  EXPECT_EQ(cli.ExitStatus(20s), 1);
  EXPECT_TRUE(FileExists(work_.Folder() + "Export\\skřet\\liste.txt"));  // beside the pack
  EXPECT_TRUE(NothingElsewhere());
}

// A unit's folder dropped alone writes beside itself, into the folder of
// its name in Export, as a pack's unit would.
TEST_F(OwnConsole, ADroppedUnitWritesBesideItself) {
  WriteFlicFile(work_.Folder() + "Balíček\\skřet\\Walk.flc", UnitFlic(40, 30, 8));
  OwnConsoleProgram cli(ORLANVEX_CLI_PATH, {work_.Folder() + "Balíček\\skřet"},
                        elsewhere_.Folder());
  ASSERT_TRUE(cli.Started());
  const std::string written = work_.Folder() + "Balíček\\Export\\skřet";
  const std::vector<std::string> rows =
      cli.RowsInViewOnceShown(kPromptStart, 30s, Written(written + "\\liste.txt"));
  ASSERT_FALSE(rows.empty()) << Joined(cli.AllRows());
  EXPECT_TRUE(AnyRowHolds(rows, "Sprites written: 5 in " + written)) << Joined(rows);
  cli.PressKey();
  EXPECT_EQ(cli.ExitStatus(20s), 0);
  EXPECT_TRUE(FileExists(written + "\\liste.txt"));
  EXPECT_TRUE(NothingElsewhere());
}

// A double click: the help from its first line on is what the window shows.
TEST_F(OwnConsole, ADoubleClickShowsTheHelpFromItsStart) {
  const ProgramResult help = CliRunner().Run({"--help"});
  const std::string first_line = help.out.substr(0, help.out.find('\n'));
  ASSERT_FALSE(first_line.empty());
  OwnConsoleProgram cli(ORLANVEX_CLI_PATH, {}, work_.Folder());
  ASSERT_TRUE(cli.Started());
  const std::vector<std::string> rows =
      cli.RowsInViewOnceShown(first_line, 30s, [&cli] { return cli.IdleFor(300ms); });
  ASSERT_FALSE(rows.empty()) << Joined(cli.AllRows());
  EXPECT_EQ(rows.front(), first_line) << Joined(rows);
  cli.PressKey();
  EXPECT_EQ(cli.ExitStatus(20s), 0);
}

}  // namespace
}  // namespace orlanvex::test
