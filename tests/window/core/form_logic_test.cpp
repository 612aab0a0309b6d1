// FormLogic through a recording view: what the window does, whichever view
// draws it. Runs in the native and the Windows suite alike.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "run/slot_table.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/program_folder_environment.h"
#include "support/temp_dir.h"
#include "window/core/form_logic.h"
#include "window/core/recording_view.h"

namespace orlanvex::test {
namespace {

// No converter anywhere: each run fails at the converter check, after the
// window's own first lines.
WindowEnvironment NoConverter(const std::string& program_folder) {
  WindowEnvironment env = ProgramFolderEnvironment(program_folder, ConverterKind::kFfmpeg);
  return env;
}

TEST(FormLogic, LogBreaksLinesAtCrLfLfAndALoneCr) {
  const std::pair<std::string, std::string> cases[] = {
      {"a", "a"},           {"a\r\nb", "a\nb"},     {"a\nb", "a\nb"},
      {"p1\rp2", "p1\np2"}, {"ends\r\n", "ends\n"}, {"\r\r\n", "\n\n"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(LogLines(text), lines) << text;
}

// The log names the folder the run writes, in full: an absolute export name
// as it stands, a relative one beside the program, "x/" as the folder "x".
TEST(FormLogic, EachRunLogsTheFolderItWrites) {
  TempDir program, elsewhere;
  const std::string absolute = FromFsPath(elsewhere.path() / "out");
  const std::string sep(1, kPathSeparator);
  const std::pair<std::string, std::string> cases[] = {
      {"Export", program.Folder() + "Export"},
      {"x" + sep, program.Folder() + "x"},
      {"sub" + sep + ".." + sep + "up", program.Folder() + "up"},
      {absolute, absolute},
      {absolute + sep, absolute},
  };
  for (const auto& [name, folder] : cases) {
    RecordingView view;
    WindowEnvironment env = NoConverter(program.Folder());
    env.run.converter = ConverterKind::kBuiltin;
    FormLogic logic(view, env);
    logic.ShowInitialState();
    view.log.clear();
    view.export_text = name;
    logic.ConvertClicked();
    view.WaitForRun(logic);
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log.front(), "Export folder: " + folder + " | Adresář exportu: " + folder)
        << name;
    EXPECT_TRUE(FileExists(folder + sep + "liste.txt")) << name;
  }
}

// An export folder another run holds (here the test holds its lock, as
// another process would): Convert ends at once, writing nothing, and the log
// and the error box both say why.
TEST(FormLogic, AnExportAnotherRunHoldsIsNamedInTheLogAndTheErrorBox) {
  TempDir program, inputs;
  WriteFlicFile(inputs.Folder() + "walk.flc", UnitFlic(40, 30, 8));
  ASSERT_TRUE(ForceDirectories(program.Folder() + "Export"));
  const FolderLock held(program.Folder() + "Export");
  RecordingView view;
  WindowEnvironment env = NoConverter(program.Folder());
  env.run.converter = ConverterKind::kBuiltin;
  FormLogic logic(view, env);
  logic.ShowInitialState();
  logic.FilesGiven({inputs.Folder() + "walk.flc"});
  view.log.clear();
  logic.ConvertClicked();
  view.WaitForRun(logic);
  const std::string text = "Cannot write into folder | Nelze zapisovat do adresáře " +
                           program.Folder() +
                           "Export: another Orlanvex run is writing here | jiný převod "
                           "Orlanvexu sem právě zapisuje";
  EXPECT_EQ(view.errors, std::vector<std::string>{text});
  ASSERT_FALSE(view.log.empty());
  EXPECT_EQ(view.log.back(), text);
  EXPECT_FALSE(FileExists(program.Folder() + "Export" + kPathSeparator + "liste.txt"));
}

// Slot files are looked at before the run, as on the command line: one that
// is not there (or is a folder) refuses the run with the reason for each, in
// the error box, and nothing is written; the converter is not even looked for.
TEST(FormLogic, SlotFileThatCannotBeReadRefusesTheRunBeforeAnyWork) {
  TempDir program, inputs;
  WriteFlicFile(inputs.Folder() + "walk.flc", UnitFlic(40, 30, 8));
  RecordingView view;
  FormLogic logic(view, NoConverter(program.Folder()));
  logic.ShowInitialState();
  logic.FilesGiven(
      {inputs.Folder() + "walk.flc", inputs.Folder() + "run.flc", inputs.Folder() + "idle.flc"});
  ASSERT_TRUE(ForceDirectories(inputs.Folder() + "idle.flc"));
  view.log.clear();
  logic.ConvertClicked();
  view.WaitForRun(logic);
  ASSERT_EQ(view.errors.size(), 1u);
  const std::string& box = view.errors[0];
  const std::string folder_line =
      inputs.Folder() + "idle.flc: a folder, not a FLIC file | složka, ne soubor FLIC";
  EXPECT_TRUE(box.starts_with(inputs.Folder() + "run.flc: ")) << box;
  EXPECT_TRUE(box.ends_with("\n" + folder_line)) << box;
  EXPECT_TRUE(view.log.empty()) << view.log.front();
  EXPECT_FALSE(DirectoryExists(program.Folder() + "Export"));
  EXPECT_EQ(view.bar_errors, (std::vector<bool>{false, false})) << "no error look";
}

// The error look belongs to the run that failed: the next run starts plain.
TEST(FormLogic, EveryRunStartsWithTheBarsNormalLook) {
  TempDir program;
  RecordingView view;
  FormLogic logic(view, NoConverter(program.Folder()));
  logic.ShowInitialState();
  logic.ConvertClicked();
  view.WaitForRun(logic);
  EXPECT_EQ(view.bar_errors, (std::vector<bool>{false, false, true}));
  logic.ResetClicked();
  EXPECT_EQ(view.bar_errors.size(), 3u) << "Reset leaves the bar as it is";
  logic.ConvertClicked();
  view.WaitForRun(logic);
  EXPECT_EQ(view.bar_errors, (std::vector<bool>{false, false, true, false, true}));
}

// The run's marks and commands as the window shows them: the slots in table
// order, each unfilled one passed on the way, all plain again at the end,
// Convert and Reset away for the run alone.
TEST(FormLogic, RunMarksTheSlotsInTableOrderAndGivesTheCommandsBack) {
  TempDir program;
  WriteFlicFile(program.Folder() + "run.flc", UnitFlic(40, 30, 16));
  WriteFlicFile(program.Folder() + "alert.flc", UnitFlic(40, 30, 8));
  WindowEnvironment env = NoConverter(program.Folder());
  env.run.converter = ConverterKind::kBuiltin;
  RecordingView view;
  FormLogic logic(view, env);
  logic.ShowInitialState();
  PickAndConvert(logic, view,
                 {{5, program.Folder() + "alert.flc"}, {2, program.Folder() + "run.flc"}});
  EXPECT_TRUE(view.errors.empty());
  using M = SlotMark;
  std::vector<std::pair<int, SlotMark>> expected = {
      {1, M::kPassed}, {2, M::kConverting}, {2, M::kPassed}, {3, M::kPassed},
      {4, M::kPassed}, {5, M::kConverting}, {5, M::kPassed}};
  for (int slot = 1; slot <= kSlotCount; ++slot) expected.emplace_back(slot, M::kPlain);
  EXPECT_EQ(view.marks, expected);
  EXPECT_EQ(view.commands, (std::vector<bool>{false, true}));
  EXPECT_EQ(view.painted.size(), 2u) << "each slot's last sprite, as it comes back";
}

// A filled slot's tooltip gives its animation's caption and the whole path;
// a dropped FLIC fills the slot it lands on; Reset empties both.
TEST(FormLogic, FilledSlotsCarryTheirCaptionAsTooltip) {
  TempDir program;
  RecordingView view;
  FormLogic logic(view, NoConverter(program.Folder()));
  logic.ShowInitialState();
  view.next_file = "units/goblin/walk.flc";
  logic.PickerClicked(1);
  logic.FileDropped(4, "units/goblin/EAT.FLC");
  logic.FileDropped(5, "units/goblin/notes.txt");
  EXPECT_EQ(logic.SlotFile(1), "units/goblin/walk.flc");
  EXPECT_EQ(logic.SlotFile(4), "units/goblin/EAT.FLC");
  EXPECT_EQ(logic.SlotFile(5), std::nullopt) << "only FLIC files are taken";
  EXPECT_EQ(view.tooltips[1], "Walk / Chůze: units/goblin/walk.flc");
  EXPECT_EQ(view.tooltips[4], "Eat / Jedení, dávání do pusy: units/goblin/EAT.FLC");
  EXPECT_EQ(view.tooltips[5], "");
  EXPECT_EQ(view.slots[1], "Walk: walk.flc") << "the box keeps the slot's name";
  EXPECT_EQ(view.slots[4], "Eat: EAT.FLC");
  logic.ResetClicked();
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    EXPECT_EQ(logic.SlotFile(slot), std::nullopt) << slot;
    EXPECT_EQ(view.tooltips[slot], "") << slot;
  }
}

// The dialog opens where the last file was picked, also after a new start;
// a cancelled dialog changes nothing.
TEST(FormLogic, PickerOpensInTheFolderLastUsedAcrossStarts) {
  TempDir program, settings, units;
  WindowEnvironment env = NoConverter(program.Folder());
  env.last_folder_file = {settings.Folder() + "orlanvex" + kPathSeparator + "last-folder",
                          settings.Folder(),
                          "HOME",
                          {}};
  const std::string units_folder = FromFsPath(units.path());
  {
    RecordingView view;
    FormLogic logic(view, env);
    logic.ShowInitialState();
    view.next_file = units.Folder() + "run.flc";
    logic.PickerClicked(2);
    view.next_file.reset();
    logic.PickerClicked(3);
    EXPECT_EQ(view.asked_in, (std::vector<std::string>{"", units_folder}));
    EXPECT_EQ(logic.SlotFile(3), std::nullopt);
  }
  RecordingView view;
  FormLogic logic(view, env);
  logic.PickerClicked(1);
  EXPECT_EQ(view.asked_in, std::vector<std::string>{units_folder});
}

// A settings folder that cannot be used is said once in the log, after the
// first file picked; the pick itself goes through, and so do later ones.
TEST(FormLogic, PickerSaysOnceThatTheFolderIsNotKept) {
  TempDir program, units;
  WindowEnvironment env = NoConverter(program.Folder());
  const std::string missing = program.Folder() + "gone";
  env.last_folder_file = {missing + kPathSeparator + "last-folder", missing, "HOME", {}};
  RecordingView view;
  FormLogic logic(view, env);
  logic.ShowInitialState();
  view.log.clear();
  view.next_file = units.Folder() + "run.flc";
  logic.PickerClicked(2);
  logic.PickerClicked(3);
  EXPECT_EQ(view.log,
            std::vector<std::string>{LastFolderNotKeptLine(
                "HOME " + missing + " does not exist | HOME " + missing + " neexistuje")});
  EXPECT_EQ(logic.SlotFile(3), units.Folder() + "run.flc");
  EXPECT_FALSE(DirectoryExists(missing));
}

// Files handed over together fill the slots their names name, as
// orlanvex-cli's files do; each that fits none gets one line naming it and why.
TEST(FormLogic, FilesGivenTogetherFillTheirSlotsByName) {
  TempDir program;
  RecordingView view;
  FormLogic logic(view, NoConverter(program.Folder()));
  logic.ShowInitialState();
  view.log.clear();
  const std::string czech = "Módy/Příšera_Attack2.FLC";
  logic.FilesGiven({"units/walk.flc", "units/Goblin Run.FLC", czech, "units/Death.fli",
                    "units/notes.txt", "units/banner.flc", "other/WALK.flc"});
  EXPECT_EQ(logic.SlotFile(1), "units/walk.flc");
  EXPECT_EQ(logic.SlotFile(2), "units/Goblin Run.FLC");
  EXPECT_EQ(logic.SlotFile(7), czech) << "Attack 2";
  EXPECT_EQ(logic.SlotFile(9), "units/Death.fli") << "Die 1 by its alias";
  EXPECT_EQ(view.tooltips[7], "Attack 2 / Útok: " + czech);
  for (int slot : {3, 4, 5, 6, 8, 10, 11, 12, 13}) EXPECT_EQ(logic.SlotFile(slot), std::nullopt);
  ASSERT_EQ(view.log.size(), 3u);
  EXPECT_EQ(view.log[0],
            "units/notes.txt: not a FLIC file (.flc, .fli); left out | není soubor "
            "FLIC (.flc, .fli); vynechán");
  EXPECT_EQ(view.log[1].find("units/banner.flc: its name matches no slot (walk, run, "), 0u)
      << view.log[1];
  EXPECT_EQ(view.log[2],
            "other/WALK.flc: Walk / Chůze already takes units/walk.flc; left out | "
            "Walk / Chůze už má units/walk.flc; vynechán");
}

// One file dropped on a box fills that box's slot whatever its name; more
// than one, or one dropped beside the boxes, go by their names.
TEST(FormLogic, DropsFillTheBoxOrGoByName) {
  TempDir program;
  RecordingView view;
  FormLogic logic(view, NoConverter(program.Folder()));
  logic.ShowInitialState();
  view.log.clear();
  logic.FilesDropped(3, {"u/walk.flc"});
  EXPECT_EQ(logic.SlotFile(3), "u/walk.flc");
  EXPECT_EQ(logic.SlotFile(1), std::nullopt);
  logic.FilesDropped(5, {"u/run.flc", "u/eat.flc"});
  EXPECT_EQ(logic.SlotFile(2), "u/run.flc");
  EXPECT_EQ(logic.SlotFile(4), "u/eat.flc");
  EXPECT_EQ(logic.SlotFile(5), std::nullopt);
  logic.FilesDropped(0, {"u/fidget.flc"});
  EXPECT_EQ(logic.SlotFile(11), "u/fidget.flc");
  logic.FilesDropped(6, {"u/readme.txt"});
  EXPECT_EQ(logic.SlotFile(6), std::nullopt) << "one file on a box: as before, a FLIC file only";
  EXPECT_TRUE(view.log.empty());
}

}  // namespace
}  // namespace orlanvex::test
