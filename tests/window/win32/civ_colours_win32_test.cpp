// The civ colours chosen in orlanvex.exe's window reach the run under Wine:
// a civ's number from the drop-down and the same civ's PCX file from its
// picker give the same sprites, which differ from the file's own colours.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "run_wait.h"
#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/pcx_palette_file.h"
#include "support/program_folder_environment.h"
#include "support/temp_dir.h"
#include "window/core/form_layout.h"
#include "window/win32/form_window.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

// Converts one archer unit three times through the window's controls and compares the exported
// sprites: with the drop-down as it opens, with a civ chosen by number, and with a palette file
// chosen through the picker. The form's callbacks take the place of the file dialog and the error
// box, and each conversion has its own export name, so the three results are read from separate
// folders. SelectedText reads back what the drop-down shows.
std::string SelectedText(HWND choice) {
  const auto index = SendMessageW(choice, CB_GETCURSEL, 0, 0);
  // CB_GETLBTEXTLEN does not count the terminator that CB_GETLBTEXT writes, so the buffer holds
  // one more character and the resize drops it.
  std::wstring text(static_cast<std::size_t>(SendMessageW(choice, CB_GETLBTEXTLEN, index, 0)) + 1,
                    L'\0');
  SendMessageW(choice, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(text.size() - 1);
  return WideToUtf8(text);
}

TEST(Win32CivColours, TheChoiceReachesTheRun) {
  TempDir program, mod;
  const std::string units = mod.Folder() + "Units\\";
  fs::create_directories(ToFsPath(units + "Archer"));
  fs::create_directories(ToFsPath(units + "Palettes"));
  WriteFlicFile(units + "Archer\\ArcherRun.flc", UnitFlic(20, 14, 8));
  WriteWholeFile(units + "Archer\\Archer.ini", "[Animations]\nRUN=ArcherRun.flc\n");
  WriteWholeFile(units + "Palettes\\ntp03.pcx", PcxPaletteFile(90, 40));
  Win32Form form(ProgramFolderEnvironment(program.Folder(), ConverterKind::kBuiltin));
  std::vector<std::string> errors;
  form.report_error = [&](const std::string& text) { errors.push_back(text); };
  form.ask_for_palette_file = [&](std::string_view, const std::string&) {
    return std::optional<std::string>(units + "Palettes\\ntp03.pcx");
  };
  form.UnitGiven(units + "Archer");
  HWND choice = form.Control(FormControl::kCivColours);
  auto convert = [&](const char* export_name) {
    SetWindowTextW(form.Control(FormControl::kExportName), Utf8ToWide(export_name).c_str());
    ConvertAndWait(form);
    return FolderContents(program.Folder() + export_name + "\\Archer");
  };
  ASSERT_EQ(SendMessageW(choice, CB_GETCURSEL, 0, 0), 0);
  ASSERT_EQ(SendMessageW(choice, CB_GETCOUNT, 0, 0), 33);
  const auto own = convert("Own");
  // Entry 0 comes ahead of the civs, so civ 3 is entry 3 + 1 = 4. CB_SETCURSEL sends the parent no
  // CBN_SELCHANGE, so the form has to pick up the choice without that notice.
  SendMessageW(choice, CB_SETCURSEL, 4, 0);
  ASSERT_EQ(SelectedText(choice), "Civ 3 colours | Barvy civilizace 3");
  const auto civ = convert("Civ");
  SendMessageW(form.Control(FormControl::kCivPicker), BM_CLICK, 0, 0);
  EXPECT_EQ(SelectedText(choice), "PCX: ntp03.pcx");
  const auto file = convert("File");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(own.contains("0_0.bmp"));
  EXPECT_NE(civ.at("0_0.bmp"), own.at("0_0.bmp"));
  EXPECT_EQ(civ, file);
}

}  // namespace
}  // namespace orlanvex::test
