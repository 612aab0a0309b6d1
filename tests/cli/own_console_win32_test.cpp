// orlanvex-cli.exe in a console of its own under Wine, as a double click or
// a drop on it starts it, read as its user sees the console: Czech letters
// whatever the console's code page, no escape sequence shown as text, and at
// the end the help's start or the pack's table and failures in view above
// the prompt. These tests need a display for Wine's console window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

class OwnConsole : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ForceDirectories(work_.Folder() + "Balíček\\skřet")); }

  TempDir work_;
};

// A pack dropped on the program: its table, the failed unit's reason in
// Czech too, and the prompt are all in the window at the end, and no
// escape sequence was written as text anywhere.
TEST_F(OwnConsole, ADroppedPackEndsWithItsTableAndFailuresInView) {
  WriteFlicFile(work_.Folder() + "Balíček\\skřet\\Walk.flc", UnitFlic(40, 30, 8));
  ASSERT_TRUE(ForceDirectories(work_.Folder() + "Balíček\\Rozbitý"));
  WriteWholeFile(work_.Folder() + "Balíček\\Rozbitý\\Rozbitý.ini", "[Animations]\nRUN=Pryč.flc\n");
  OwnConsoleProgram cli(ORLANVEX_CLI_PATH, {work_.Folder() + "Balíček"}, work_.Folder());
  ASSERT_TRUE(cli.Started());
  const std::vector<std::string> rows = cli.RowsInViewOnceShown(kPromptStart, 30s);
  ASSERT_FALSE(rows.empty()) << Joined(cli.AllRows());
  EXPECT_TRUE(AnyRowHolds(rows, kPrompt)) << Joined(rows);
  EXPECT_TRUE(AnyRowHolds(rows, "1 of 2 units done | hotovo 1 z 2 jednotek")) << Joined(rows);
  EXPECT_TRUE(AnyRowHolds(rows, "Rozbitý: failed | chyba: ")) << Joined(rows);
  EXPECT_TRUE(AnyRowHolds(rows,
                          "Pryč.flc: No such file or directory | Soubor nebo složka "
                          "neexistuje"))
      << Joined(rows);
  const std::string everything = Joined(cli.AllRows());
  EXPECT_EQ(everything.find('\x1b'), std::string::npos) << everything;
  EXPECT_EQ(everything.find("[K"), std::string::npos) << everything;
  cli.PressKey();
  EXPECT_EQ(cli.ExitStatus(20s), 1);
}

// A double click: the help from its first line on is what the window shows.
TEST_F(OwnConsole, ADoubleClickShowsTheHelpFromItsStart) {
  const ProgramResult help = CliRunner().Run({"--help"});
  const std::string first_line = help.out.substr(0, help.out.find('\n'));
  ASSERT_FALSE(first_line.empty());
  OwnConsoleProgram cli(ORLANVEX_CLI_PATH, {}, work_.Folder());
  ASSERT_TRUE(cli.Started());
  const std::vector<std::string> rows = cli.RowsInViewOnceShown(first_line, 30s);
  ASSERT_FALSE(rows.empty()) << Joined(cli.AllRows());
  EXPECT_EQ(rows.front(), first_line) << Joined(rows);
  cli.PressKey();
  EXPECT_EQ(cli.ExitStatus(20s), 0);
}

}  // namespace
}  // namespace orlanvex::test
