// The civ colours' drop-down: its items, what each asks the run for, the
// PCX picker, and the choice kept for the next start.
#include "window/core/civ_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/program_folder_environment.h"
#include "support/temp_dir.h"
#include "window/core/form_logic.h"
#include "window/core/recording_view.h"

namespace orlanvex::test {
namespace {

TEST(CivChoice, EachItemStandsForItsColours) {
  const std::vector<std::string> items = CivChoiceItems({});
  ASSERT_EQ(items.size(), 33u);
  EXPECT_EQ(items[0], "File's own colours | Vlastní barvy souboru");
  EXPECT_EQ(items[1], "Civ 0 colours | Barvy civilizace 0");
  EXPECT_EQ(items[32], "Civ 31 colours | Barvy civilizace 31");
  const std::string file = "/mods/Palettes/ntp07.pcx";
  EXPECT_EQ(CivChoiceItems(file).back(), "PCX: ntp07.pcx");
  const struct {
    int index;
    CivColours colours;
  } rows[] = {
      {0, {}},
      {1, {0, {}}},
      {32, {31, {}}},
      {33, {std::nullopt, file}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CivColoursAt(row.index, file), row.colours) << row.index;
    EXPECT_EQ(CivChoiceIndex(row.colours), row.index) << row.index;
  }
  // Nothing chosen, or the file's item with no file: the file's own.
  EXPECT_EQ(CivColoursAt(-1, file), CivColours{});
  EXPECT_EQ(CivColoursAt(33, {}), CivColours{});
}

class CivChoiceWindow : public testing::Test {
 protected:
  WindowEnvironment Environment() {
    WindowEnvironment env = ProgramFolderEnvironment(program_.Folder(), ConverterKind::kBuiltin);
    env.settings_file = {base_.Folder() + "orlanvex/window", base_.Folder(), "HOME", {}};
    env.last_folder_file = {base_.Folder() + "orlanvex/last-folder", base_.Folder(), "HOME", {}};
    return env;
  }
  TempDir program_, base_, inputs_;
};

// The picker adds its file to the drop-down and chooses it; a cancelled
// picker changes nothing. What was chosen opens the next window.
TEST_F(CivChoiceWindow, APickedFileIsChosenAndKept) {
  {
    RecordingView view;
    FormLogic logic(view, Environment());
    logic.ShowInitialState();
    EXPECT_EQ(view.civ_items, CivChoiceItems({}));
    EXPECT_EQ(view.civ_selected, 0) << "the file's own at first";
    logic.CivPickerClicked();
    EXPECT_EQ(view.civ_items.size(), 33u) << "cancelled";
    view.next_palette = inputs_.Folder() + "ntp11.pcx";
    logic.CivPickerClicked();
    ASSERT_EQ(view.palette_asked.size(), 2u);
    EXPECT_EQ(view.palette_asked[0].first, "Civ colours palette | Paleta barev civilizace");
    EXPECT_EQ(view.civ_items.back(), "PCX: ntp11.pcx");
    EXPECT_EQ(logic.ChosenCivColours(), (CivColours{std::nullopt, inputs_.Folder() + "ntp11.pcx"}));
    logic.WindowClosing({});
  }
  RecordingView view;
  FormLogic logic(view, Environment());
  logic.ShowInitialState();
  EXPECT_EQ(view.civ_items.back(), "PCX: ntp11.pcx");
  EXPECT_EQ(view.civ_selected, 33);
  view.civ_selected = 6;
  logic.WindowClosing({});
  RecordingView third;
  FormLogic again(third, Environment());
  again.ShowInitialState();
  EXPECT_EQ(third.civ_selected, 6);
  EXPECT_EQ(again.ChosenCivColours(), (CivColours{5, {}}));
}

// Convert hands the choice to the run, which judges the file: a PCX that is
// no palette refuses the run with the command line's reason, naming it.
TEST_F(CivChoiceWindow, TheRunJudgesThePickedFile) {
  WriteFlicFile(inputs_.Folder() + "walk.flc", UnitFlic(20, 14, 8));
  WriteWholeFile(inputs_.Folder() + "bad.pcx", "BM not a palette at all");
  RecordingView view;
  FormLogic logic(view, Environment());
  logic.ShowInitialState();
  logic.FilesGiven({inputs_.Folder() + "walk.flc"});
  view.next_palette = inputs_.Folder() + "bad.pcx";
  logic.CivPickerClicked();
  logic.ConvertClicked();
  view.WaitForRun(logic);
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find(inputs_.Folder() + "bad.pcx: too short for a PCX file"),
            std::string::npos)
      << view.errors[0];
  EXPECT_FALSE(DirectoryExists(program_.Folder() + "Export"));
}

}  // namespace
}  // namespace orlanvex::test
