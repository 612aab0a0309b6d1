// Pack mode in orlanvex.exe's window under Wine: a pack picked with Pack… and
// converted with Convert writes, byte for byte, what `orlanvex-cli.exe --pack`
// writes, failed unit and all, and its log ends with the totals and the
// failed units' reasons; Stop part way leaves the units not done as they were. With
// ORLANVEX_PACK_SCREENSHOT naming a BMP file, the window after the pack is
// captured there (docs/window-pack-windows.png):
//   ORLANVEX_PACK_SCREENSHOT=Z:/tmp/pack.bmp xvfb-run -a wine orlanvex_win32_window_tests.exe
//     --gtest_filter='Win32PackWindow.ConvertWrites*'
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "control_text.h"
#include "convert/ffmpeg_program.h"
#include "image/bmp_writer.h"
#include "platform/console_program.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "run_wait.h"
#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/flic_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/window_pack.h"
#include "window/core/form_layout.h"
#include "window/win32/form_window.h"
#include "window_capture.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr int kStateColumn = 1;
constexpr int kCellText = 1024;

bool Enabled(HWND control) {
  return IsWindowEnabled(control) != FALSE;
}

class Win32PackWindow : public ::testing::Test {
 protected:
  void Flic(const std::string& name, int frames) { WritePackFlic(pack.Folder(), name, frames); }
  WindowEnvironment Environment() const {
    WindowEnvironment env;
    env.run.program_folder = env.run.converter_folder = program.Folder();
    env.run.converter = ConverterKind::kBuiltin;
    return env;
  }
  // Pack… answered with the pack folder, as a user picks it.
  void PickPack(Win32Form& form) {
    form.ask_for_folder = [this](std::string_view, const std::string&) {
      return std::optional<std::string>(pack.Folder());
    };
    SendMessageW(form.Control(FormControl::kPack), BM_CLICK, 0, 0);
  }
  static std::string Cell(Win32Form& form, int row, int column) {
    wchar_t text[kCellText] = {};
    ListView_GetItemText(form.Control(FormControl::kPackTable), row, column, text, kCellText);
    return WideToUtf8(text);
  }
  // What the table shows when the pointer rests on the row.
  static std::string HoverText(Win32Form& form, int row) {
    wchar_t text[kCellText] = {};
    NMLVGETINFOTIPW tip{};
    tip.hdr.hwndFrom = form.Control(FormControl::kPackTable);
    tip.hdr.idFrom = kFirstControlId + IndexOf(FormControl::kPackTable);
    tip.hdr.code = LVN_GETINFOTIPW;
    tip.pszText = text;
    tip.cchTextMax = kCellText;
    tip.iItem = row;
    SendMessageW(form.Window(), WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
    return WideToUtf8(text);
  }
  // What the tooltip under the selected row says.
  static std::string RowTipText(Win32Form& form) {
    wchar_t text[kCellText] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = form.Window();
    tool.lpszText = text;
    SendMessageW(form.PackRowTip(), TTM_GETTEXTW, kCellText, reinterpret_cast<LPARAM>(&tool));
    return WideToUtf8(text);
  }
  static int Rows(Win32Form& form) {
    return ListView_GetItemCount(form.Control(FormControl::kPackTable));
  }
  void TearDown() override {
    MSG message;  // the quit message a destroyed window leaves
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  TempDir program, work, pack;
};

TEST_F(Win32PackWindow, ConvertWritesWhatTheCliPackWritesAndEndsWithTheFailedUnits) {
  WriteMixedPack(pack.Folder());
  const ProgramResult reference =
      RunProgram({ORLANVEX_CLI_PATH, "--converter", "builtin", "--export", work.Folder() + "Export",
                  "--pack", pack.Folder()});
  ASSERT_EQ(reference.exit_code, 1) << reference.out << reference.err;

  Win32Form form(Environment());
  std::vector<std::string> errors;
  form.report_error = [&](const std::string& text) { errors.push_back(text); };
  ShowWindow(form.Window(), SW_SHOW);
  PickPack(form);
  ASSERT_TRUE(IsWindowVisible(form.Control(FormControl::kPackTable)));
  EXPECT_FALSE(IsWindowVisible(form.Control(SlotPathBox(1))));
  EXPECT_FALSE(IsWindowVisible(form.Control(SlotPicker(1))));
  ASSERT_EQ(Rows(form), 4);
  EXPECT_EQ(Cell(form, 2, kStateColumn), "failed | chyba") << "orc fails before any work";
  EXPECT_FALSE(Enabled(form.Control(FormControl::kStop)));
  ConvertAndWait(form);

  EXPECT_TRUE(errors.empty()) << errors.front();
  const auto expected = FolderContents(work.Folder() + "Export");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(FolderContents(program.Folder() + "Export"), expected);
  const std::vector<std::vector<std::string>> rows = {
      {"archer", "done | hotovo", "file names | názvy souborů", "3", "35"},
      {"goblin", "done | hotovo", "file names | názvy souborů", "2", "15"},
      {"orc", "failed | chyba", "file names | názvy souborů", "0", "0"},
      {"troll", "failed or empty slot | chybná nebo prázdná animace", "file names | názvy souborů",
       "2", "5"}};
  for (int row = 0; row < Rows(form); ++row) {
    for (int column = 0; column < 5; ++column) {
      EXPECT_EQ(Cell(form, row, column), rows.at(row).at(column)) << row << ", " << column;
    }
  }
  EXPECT_NE(HoverText(form, 2).find("which takes one file"), std::string::npos) << "orc's reason";
  EXPECT_NE(HoverText(form, 0).find("not a multiple of 8"), std::string::npos) << "a warning";
  EXPECT_EQ(HoverText(form, 1), "done | hotovo") << "a row without a message tells its state";
  // A selected row shows what its hover shows, until the selection leaves it.
  HWND table = form.Control(FormControl::kPackTable);
  ListView_SetItemState(table, 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_TRUE(IsWindowVisible(form.PackRowTip())) << "selecting orc's row";
  EXPECT_EQ(RowTipText(form), HoverText(form, 2));
  ListView_SetItemState(table, 2, 0, LVIS_SELECTED);
  EXPECT_FALSE(IsWindowVisible(form.PackRowTip())) << "no row selected";
  // The log ends with the totals the command line's table ends with, in
  // words, and a line for each failed unit with its reason.
  const std::vector<std::string> closing =
      LastLines(ControlText(form.Control(FormControl::kLog)), 3);
  EXPECT_EQ(closing[0],
            "Total: 2 of 4 units done, slots: 7, sprites: 55, warnings: 1 | Celkem: hotovo 2 z 4 "
            "jednotek, animací: 7, spritů: 55, varování: 1");
  EXPECT_NE(LastLines(reference.out, 1).front().find("| 7     | 55      | 1        | 2 of 4"),
            std::string::npos)
      << "the command line's totals";
  EXPECT_TRUE(closing[1].starts_with("orc: failed | chyba: ")) << closing[1];
  EXPECT_TRUE(closing[2].starts_with("troll: failed or empty slot")) << closing[2];
  EXPECT_TRUE(Enabled(form.Control(FormControl::kPack)));
  EXPECT_FALSE(Enabled(form.Control(FormControl::kStop)));

  // A double click on a unit opens its sheet.
  NMITEMACTIVATE click{};
  click.hdr.hwndFrom = form.Control(FormControl::kPackTable);
  click.hdr.idFrom = kFirstControlId + IndexOf(FormControl::kPackTable);
  click.hdr.code = NM_DBLCLK;
  click.iItem = 0;
  SendMessageW(form.Window(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
  ASSERT_NE(form.SpriteSheetWindow(), nullptr);
  EXPECT_TRUE(IsWindowVisible(form.SpriteSheetWindow()->Window()));

  const auto target = EnvironmentVariable("ORLANVEX_PACK_SCREENSHOT");
  if (target && !target->empty()) {
    // Made larger, its failed units sorted first, the first one selected,
    // its reason under it.
    ShowWindow(form.SpriteSheetWindow()->Window(), SW_HIDE);
    RECT frame{0, 0, 900, 520};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(form.Window(), GWL_STYLE)), FALSE,
                       0);
    SetWindowPos(form.Window(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    NMLISTVIEW heading{};
    heading.hdr.hwndFrom = table;
    heading.hdr.idFrom = kFirstControlId + IndexOf(FormControl::kPackTable);
    heading.hdr.code = LVN_COLUMNCLICK;
    heading.iItem = -1;
    heading.iSubItem = kStateColumn;
    SendMessageW(form.Window(), WM_NOTIFY, heading.hdr.idFrom, reinterpret_cast<LPARAM>(&heading));
    SetFocus(table);
    ListView_SetItemState(table, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    RedrawWindow(form.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(500);  // for Wine's X server to draw what it was told before the capture
    form.View().HandleWaitingEvents();
    WriteSpriteFile(*target, CaptureClient(form.Window()));
  }
}

// Stop pressed once the first unit is done, while the second waits on a
// converter that never ends: the first keeps its files, the others are
// marked not converted and gain none, and an earlier run's file stays.
TEST_F(Win32PackWindow, StopPartWayLeavesTheUnitsNotDoneAsTheyWere) {
  ASSERT_TRUE(
      CopyFileW(Utf8ToWide(std::string(ORLANVEX_FAKE_CONVERTERS) + "\\never_ends.exe").c_str(),
                Utf8ToWide(program.Folder() + ConverterFileName()).c_str(), FALSE));
  Flic("a/walk.flc", 8);
  fs::create_directories(pack.Folder() + "b");
  WriteBytes(pack.Folder() + "b\\walk.flc", Depth16Flic(16, 8, 16));  // for ffmpeg only
  Flic("c/walk.flc", 8);
  const std::string earlier = program.Folder() + "Export\\c\\liste.txt";
  ASSERT_TRUE(ForceDirectories(program.Folder() + "Export\\c"));
  WriteWholeFile(earlier, "an earlier run's");
  WindowEnvironment env = Environment();
  env.run.converter = ConverterKind::kAuto;
  Win32Form form(env);
  PickPack(form);
  ASSERT_EQ(Rows(form), 3);

  HWND stop = form.Control(FormControl::kStop);
  SendMessageW(form.Control(FormControl::kConvert), BM_CLICK, 0, 0);
  // The converter never ends by itself: a Stop that does not stop fails in
  // seconds, not at ctest's timeout.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (form.Running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the stopped run outlived its 60 s";
      std::fflush(stdout);
      std::abort();
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    form.View().HandleWaitingEvents();
    // Once the first unit is over, however it ended: a unit that failed
    // fails the test below instead of leaving the converter to run on.
    const std::string first = Cell(form, 0, kStateColumn);
    if (first != "waiting | čeká" && first != "converting | převádí se" && Enabled(stop)) {
      SendMessageW(stop, BM_CLICK, 0, 0);
    }
  }

  EXPECT_EQ(Cell(form, 0, kStateColumn), "done | hotovo") << HoverText(form, 0);
  EXPECT_EQ(Cell(form, 1, kStateColumn), "not converted | nepřevedeno");
  EXPECT_EQ(Cell(form, 2, kStateColumn), "not converted | nepřevedeno");
  EXPECT_FALSE(Enabled(stop));
  EXPECT_TRUE(Enabled(form.Control(FormControl::kConvert)));
  std::vector<std::string> names;
  for (const auto& [name, bytes] : FolderContents(program.Folder() + "Export")) {
    names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a/0_0.bmp", "a/1_0.bmp", "a/2_0.bmp", "a/3_0.bmp",
                                             "a/4_0.bmp", "a/liste.txt", "c/liste.txt"}));
  EXPECT_EQ(ReadFile(earlier), "an earlier run's");
  EXPECT_EQ(LastLines(ControlText(form.Control(FormControl::kLog)), 1),
            std::vector<std::string>{"Stopped by the user | Zastaveno uživatelem"});
}

}  // namespace
}  // namespace orlanvex::test
