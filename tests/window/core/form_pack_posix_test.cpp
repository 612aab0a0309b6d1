// The window's pack mode through FormLogic, over recording views: a folder of
// units listed, converted as one run with each row following its unit, the
// command line's summary table in the log, Stop part way, a failed unit, the
// sheet of a row and the export root in the file manager.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "run/pack_summary.h"
#include "samples/unit_animation.h"
#include "support/flic_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"
#include "support/window_pack.h"
#include "window/core/form_logic.h"
#include "window/core/recording_pack_view.h"
#include "window/core/recording_view.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

class FormPack : public testing::Test {
 protected:
  void SetUp() override {
    env_.run.program_folder = env_.run.converter_folder = program_.Folder();
    env_.run.converter = ConverterKind::kBuiltin;
  }
  void Flic(const std::string& name, int frames) {
    WritePackFlic(pack_.Folder(), name, frames, 40, 30);
  }
  // Every file of the export root's tree but the named one, by path there.
  std::vector<std::string> ExportFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(program_.Folder() + "Export")) {
      if (!entry.is_directory()) {
        files.push_back(entry.path().lexically_relative(program_.Folder() + "Export").string());
      }
    }
    std::sort(files.begin(), files.end());
    return files;
  }
  std::vector<PackState> States() const {
    std::vector<PackState> states;
    for (const PackRow& row : packs_.rows) states.push_back(row.state_kind);
    return states;
  }

  TempDir program_, pack_;
  WindowEnvironment env_;
  RecordingView view_;
  RecordingPackView packs_;
};

TEST_F(FormPack, AFolderOfUnitsIsListedConvertedAndSummedUp) {
  Flic("archer/walk.flc", 16);
  Flic("archer/die1.flc", 8);
  Flic("goblin/walk.flc", 8);
  Flic("goblin/idle.flc", 20);  // not a multiple of 8: a warning
  Flic("orc/walk.flc", 8);
  Flic("orc/orc-walk.flc", 8);  // a second file for Walk: orc fails before any work
  Flic("broken/run.flc", 8);
  WriteWholeFile(pack_.Folder() + "broken/walk.flc", "no FLIC at all");
  FormLogic logic(view_, env_, &packs_);
  logic.ShowInitialState();
  logic.FilesGiven({pack_.Folder()});  // as a drop or the command line gives it
  ASSERT_TRUE(packs_.pack_mode);
  ASSERT_EQ(packs_.rows.size(), 4u);
  EXPECT_EQ(packs_.rows[0].name, "archer");
  EXPECT_EQ(packs_.rows[0].filled, "2");
  EXPECT_EQ(packs_.rows[0].source, "file names | názvy souborů");
  EXPECT_EQ(States(), (std::vector<PackState>{PackState::kWaiting, PackState::kWaiting,
                                              PackState::kWaiting, PackState::kFailed}));
  EXPECT_NE(packs_.rows[3].message.find("which takes one file"), std::string::npos);

  logic.ConvertClicked();
  view_.WaitForRun(logic);
  EXPECT_TRUE(view_.errors.empty()) << view_.errors.front();
  EXPECT_EQ(States(), (std::vector<PackState>{PackState::kDone, PackState::kSlotFailed,
                                              PackState::kDone, PackState::kFailed}));
  EXPECT_EQ(packs_.rows[0].sprites, "15");
  EXPECT_EQ(packs_.rows[2].sprites, "15");
  EXPECT_NE(packs_.rows[1].message.find("walk.flc"), std::string::npos) << packs_.rows[1].message;
  EXPECT_NE(packs_.rows[2].message.find("idle.flc"), std::string::npos) << packs_.rows[2].message;
  // Each unit with work to do was shown converting before it was shown over,
  // in unit order.
  std::vector<std::size_t> converting;
  for (const auto& [row, state] : packs_.row_changes) {
    if (state == PackState::kConverting) converting.push_back(row);
  }
  EXPECT_EQ(converting, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(packs_.stop, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(packs_.pack_commands, (std::vector<bool>{false, true}));
  EXPECT_EQ(view_.bar_errors.back(), true) << "not every unit is done";

  // The log ends with the totals and each failed unit with its reasons,
  // not the command line's table, whose columns a proportional font bends.
  const std::vector<std::string> log = LogLinesOf(view_);
  ASSERT_GE(log.size(), 3u);
  const std::vector<std::string> closing(log.end() - 3, log.end());
  EXPECT_EQ(closing[0],
            "Total: 2 of 4 units done, slots: 6, sprites: 35, warnings: 1 | Celkem: hotovo 2 z 4 "
            "jednotek, animací: 6, spritů: 35, varování: 1");
  EXPECT_TRUE(
      closing[1].starts_with("broken: failed or empty slot | chybná nebo prázdná "
                             "animace: " +
                             pack_.Folder() + "broken/walk.flc: too short"))
      << closing[1];
  EXPECT_TRUE(closing[2].starts_with("orc: failed | chyba: ")) << closing[2];
  EXPECT_NE(closing[2].find("which takes one file"), std::string::npos) << closing[2];
  for (const std::string& line : log) EXPECT_FALSE(line.starts_with("unit           |")) << line;
  EXPECT_NE(std::find(log.begin(), log.end(), "Unit goblin | Jednotka goblin"), log.end());
  EXPECT_TRUE(FileExists(program_.Folder() + "Export/archer/liste.txt"));
  EXPECT_FALSE(fs::exists(program_.Folder() + "Export/orc/liste.txt"));

  // A click on State's heading puts the failed units first, a second one
  // last; a row changed meanwhile is found where it is shown.
  auto names = [this] {
    std::vector<std::string> shown;
    for (const PackRow& row : packs_.rows) shown.push_back(row.name);
    return shown;
  };
  logic.PackHeadingClicked(kPackStateColumn);
  EXPECT_EQ(names(), (std::vector<std::string>{"orc", "broken", "archer", "goblin"}));
  logic.PackHeadingClicked(kPackStateColumn);
  EXPECT_EQ(names(), (std::vector<std::string>{"archer", "goblin", "broken", "orc"}));
  logic.PackHeadingClicked(0);
  logic.PackHeadingClicked(0);
  EXPECT_EQ(names(), (std::vector<std::string>{"orc", "goblin", "broken", "archer"}));
  // A double click on a row opens its unit's sheet; one without sprites none.
  logic.PackRowActivated(0);
  EXPECT_TRUE(view_.sheets.empty());
  logic.PackRowActivated(3);
  ASSERT_EQ(view_.sheets.size(), 1u);
  EXPECT_EQ(view_.sheets[0]->ExportFolder(), program_.Folder() + "Export/archer");
  EXPECT_FALSE(view_.sheets[0]->Sheet().sprites.empty());

  logic.OpenExportRootClicked();
  EXPECT_EQ(view_.opened, std::vector<std::string>{program_.Folder() + "Export"});

  logic.ResetClicked();
  EXPECT_FALSE(packs_.pack_mode);
  EXPECT_TRUE(packs_.rows.empty());
  EXPECT_FALSE(logic.PackMode());

  // A file dropped while the table shows brings the slot boxes back.
  logic.FolderGiven(pack_.Folder());
  ASSERT_TRUE(packs_.pack_mode);
  logic.FilesDropped(0, {pack_.Folder() + "archer/walk.flc"});
  EXPECT_FALSE(packs_.pack_mode);
  EXPECT_EQ(logic.SlotFile(1), pack_.Folder() + "archer/walk.flc");
}

// Stop while a unit's converter never ends: the units done keep their
// files, the others are marked not converted and keep nothing of the run,
// though the workers had already written the last unit's sprites aside.
TEST_F(FormPack, StopPartWayLeavesTheUnitsNotDoneUntouched) {
  const std::string converter = program_.Folder() + ConverterFileName();
  fs::copy_file(std::string(ORLANVEX_FAKE_CONVERTERS) + "/never_ends", converter);
  ASSERT_EQ(chmod(converter.c_str(), 0755), 0);
  env_.run.converter = ConverterKind::kAuto;
  Flic("a/walk.flc", 8);
  fs::create_directories(pack_.Folder() + "b");
  WriteBytes(pack_.Folder() + "b/walk.flc", Depth16Flic(16, 8, 16));  // for ffmpeg only
  Flic("c/walk.flc", 8);
  Flic("c/run.flc", 16);
  FormLogic logic(view_, env_, &packs_);
  logic.ShowInitialState();
  logic.FolderGiven(pack_.Folder());
  packs_.on_row = [&logic](std::size_t row, const PackRow& cells) {
    if (row == 0 && cells.state_kind == PackState::kDone) logic.StopClicked();
  };
  logic.ConvertClicked();
  view_.WaitForRun(logic, std::chrono::seconds(20));  // the converter never ends by itself
  EXPECT_TRUE(view_.errors.empty()) << view_.errors.front();
  EXPECT_EQ(States(), (std::vector<PackState>{PackState::kDone, PackState::kNotConverted,
                                              PackState::kNotConverted}));
  EXPECT_EQ(packs_.rows[1].state, "not converted | nepřevedeno");
  EXPECT_EQ(packs_.rows[2].sprites, "");
  const std::vector<std::string> log = LogLinesOf(view_);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Stopped by the user | Zastaveno uživatelem");
  EXPECT_EQ(ExportFiles(), (std::vector<std::string>{"a/0_0.bmp", "a/1_0.bmp", "a/2_0.bmp",
                                                     "a/3_0.bmp", "a/4_0.bmp", "a/liste.txt"}));
  EXPECT_EQ(packs_.stop.back(), false);
  EXPECT_FALSE(logic.Running());
}

// A unit's folder fills the slots; one of none says so; the export root
// that is not there yet is not handed to the file manager; a folder holding
// one unit's folder, and no INI or FLIC file of its own, is a pack of one.
TEST_F(FormPack, FoldersOfOneUnitOrNoneAndAnExportRootNotThereYet) {
  Flic("archer/walk.flc", 8);
  Flic("archer/run.flc", 8);
  fs::create_directories(pack_.Folder() + "empty");
  FormLogic logic(view_, env_, &packs_);
  logic.ShowInitialState();
  logic.FilesDropped(3, {pack_.Folder() + "archer"});
  EXPECT_FALSE(packs_.pack_mode);
  EXPECT_EQ(logic.SlotFile(1), pack_.Folder() + "archer/walk.flc");
  EXPECT_EQ(logic.SlotFile(2), pack_.Folder() + "archer/run.flc");
  logic.FolderGiven(pack_.Folder() + "empty");
  EXPECT_EQ(LogLinesOf(view_).back(),
            pack_.Folder() + "empty: no folder under it holds .flc or .fli files");
  logic.OpenExportRootClicked();
  EXPECT_TRUE(view_.opened.empty());
  EXPECT_EQ(LogLinesOf(view_).back(), program_.Folder() +
                                          "Export: the folder does not exist yet | adresář "
                                          "zatím neexistuje");
  logic.FolderGiven(pack_.Folder());
  EXPECT_TRUE(packs_.pack_mode);
  EXPECT_EQ(packs_.rows.size(), 1u);
}

// Units loaded alone one after another each write into their own folder
// under the export root, so the second finds none of the first's sprites;
// loose files given together write into the root itself, as before.
TEST_F(FormPack, UnitsLoadedAloneWriteIntoTheirOwnFolders) {
  Flic("Knight/KnightRun.flc", 16);
  WriteWholeFile(pack_.Folder() + "Knight/Knight.ini", "[Animations]\nRUN=KnightRun.flc\n");
  Flic("archer/walk.flc", 8);
  FormLogic logic(view_, env_, &packs_);
  logic.ShowInitialState();
  const auto convert = [&] {
    view_.ClearLog();
    logic.ConvertClicked();
    view_.WaitForRun(logic);
    for (const std::string& line : LogLinesOf(view_)) {
      EXPECT_FALSE(line.starts_with("Stale sprites")) << line;
    }
  };
  logic.FilesDropped(1, {pack_.Folder() + "Knight/Knight.ini"});
  convert();
  logic.FilesDropped(1, {pack_.Folder() + "archer"});
  convert();
  logic.FilesGiven({pack_.Folder() + "archer/walk.flc", pack_.Folder() + "Knight/KnightRun.flc"});
  convert();
  for (const char* index : {"Knight/liste.txt", "archer/liste.txt", "liste.txt"}) {
    EXPECT_TRUE(FileExists(program_.Folder() + "Export/" + index)) << index;
  }
  EXPECT_TRUE(FileExists(program_.Folder() + "Export/archer/0_0.bmp"));
  EXPECT_FALSE(FileExists(program_.Folder() + "Export/archer/5_0.bmp"));  // Run is Knight's
}

// Unit… with a unit's INI, and the same INI dropped: the slots its keys
// name are filled, every other slot emptied, each tooltip and a log line
// naming the key; the run says the key too, until a slot is given by hand.
TEST_F(FormPack, AUnitsIniFillsTheSlotsAndNamesEachKey) {
  Flic("Knight/KnightRun.flc", 16);
  Flic("Knight/KnightDefault.flc", 8);
  const std::string ini = pack_.Folder() + "Knight/Knight.ini";
  WriteWholeFile(ini, "[Animations]\r\nDEFAULT=KnightDefault.flc\r\nRUN=KnightRun.flc\r\n");
  const std::string run = pack_.Folder() + "Knight/KnightRun.flc";
  FormLogic logic(view_, env_, &packs_);
  logic.ShowInitialState();
  view_.next_file = pack_.Folder() + "Knight/KnightDefault.flc";
  logic.PickerClicked(13);  // Die 2: emptied by the unit
  packs_.next_unit_file = ini;
  logic.UnitClicked();
  EXPECT_TRUE(view_.errors.empty()) << view_.errors.front();
  EXPECT_EQ(view_.slots[1], "Walk: KnightRun.flc (RUN)");
  EXPECT_EQ(view_.slots[2], "Run: KnightRun.flc (RUN)");
  EXPECT_EQ(view_.slots[3], "Idle: KnightDefault.flc (DEFAULT)");
  EXPECT_EQ(logic.SlotFile(1), run);
  EXPECT_EQ(logic.SlotFile(3), pack_.Folder() + "Knight/KnightDefault.flc");
  EXPECT_EQ(view_.slots[13], "Die 2 / Umření");
  EXPECT_EQ(logic.SlotFile(13), std::nullopt);
  EXPECT_EQ(view_.tooltips[2], "Run / Běh: " + run + " (INI key RUN | klíč INI RUN)");
  EXPECT_EQ(view_.tooltips[1], "Walk / Chůze: " + run + " (INI key RUN | klíč INI RUN)");
  const std::vector<std::string> filled = LogLinesOf(view_);
  EXPECT_NE(std::find(filled.begin(), filled.end(), view_.tooltips[3]), filled.end());

  view_.next_file = run;
  logic.PickerClicked(1);  // Walk by hand now
  logic.ConvertClicked();
  view_.WaitForRun(logic);
  const std::vector<std::string> all = LogLinesOf(view_);
  const auto converting = std::find(all.begin(), all.end(), "Converting ... | Převádim ...");
  ASSERT_NE(converting, all.end());
  const std::vector<std::string> log(converting, all.end());
  EXPECT_NE(std::find(log.begin(), log.end(), view_.tooltips[2]), log.end()) << "the run's line";
  for (const std::string& line : log) EXPECT_FALSE(line.starts_with("Walk / Chůze: ")) << line;
  EXPECT_TRUE(FileExists(program_.Folder() + "Export/Knight/liste.txt"));  // the unit's own

  logic.ResetClicked();
  logic.FilesDropped(5, {ini});  // dropped on a box, an INI still fills its unit's slots
  EXPECT_EQ(logic.SlotFile(2), run);
  EXPECT_EQ(view_.slots[5], "Alert / Zpozornění");
}

// A unit's sprites of a slot its run no longer fills are stale: its row and
// the log say so; with "Remove stale sprites" checked the next run removes
// them, and says that.
TEST_F(FormPack, StaleSpritesAreSaidAndTheBoxRemovesThem) {
  Flic("archer/walk.flc", 8);
  Flic("goblin/walk.flc", 8);
  const std::string stale = program_.Folder() + "Export/archer/55_0.bmp";
  ASSERT_TRUE(ForceDirectories(program_.Folder() + "Export/archer"));
  WriteWholeFile(stale, "an earlier run's");
  FormLogic logic(view_, env_, &packs_);
  logic.ShowInitialState();
  logic.FolderGiven(pack_.Folder());
  logic.ConvertClicked();
  view_.WaitForRun(logic);
  const std::string left =
      "Stale sprites left from an earlier run: 1 (\"Remove stale sprites\" removes them) | "
      "Zbylé staré sprity z dřívějšího běhu: 1 (\"Odstranit staré sprity\" je odstraní)";
  EXPECT_NE(packs_.rows.at(0).message.find(left), std::string::npos) << packs_.rows.at(0).message;
  EXPECT_EQ(packs_.rows.at(1).message, "");
  std::vector<std::string> log = LogLinesOf(view_);
  EXPECT_NE(std::find(log.begin(), log.end(), "archer: " + left), log.end());
  EXPECT_TRUE(FileExists(stale));

  view_.remove_stale = true;
  logic.ConvertClicked();
  view_.WaitForRun(logic);
  EXPECT_FALSE(FileExists(stale));
  EXPECT_NE(packs_.rows.at(0).message.find("Stale sprites removed: 1"), std::string::npos);
  log = LogLinesOf(view_);
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "archer: Stale sprites removed: 1 | Odstraněné staré sprity: 1"),
            log.end());
}

}  // namespace
}  // namespace orlanvex::test
