// Civilization III unit folders through orlanvex-cli: INIs in a pack and on
// the command line give every slot the file a run with slot options gives
// it, byte for byte; every INI that cannot give its slots fails its unit
// alone, naming the INI, the key and the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/cli_runner.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Each oddity has a job: a byte order mark before a comment, CRLF line ends, spaces around one
// "=", and backslash paths. The case also differs from the disk: archerrun.FLC must find
// ArcherRun.flc, and ..\shared must find pack/Shared. WALK is empty, so Walk has to take its file
// from RUN. RUN comes back under [Timing] and [Sound Effects], where its values must not replace
// the one under [Animations].
constexpr char kArcherIni[] =
    "\xEF\xBB\xBF; written by hand\r\n[Speed]\r\nNormal Speed=225\r\n[Animations]\r\n"
    "DEFAULT = ArcherDefault.flc\r\nWALK=\r\nrun=archerrun.FLC\r\nATTACK1=ArcherAttackA.flc\r\n"
    "DEATH=..\\shared\\CommonDeath.flc\r\nFIDGET=Anims\\Fidget.flc\r\nVICTORY=ArcherVictory.flc\r\n"
    "[Timing]\r\nRUN=0.500000\r\n[Sound Effects]\r\nRUN=ArcherRun.amb\r\n";

// Every test starts from the same three units: Archer with a hand-written INI, Settler with a
// one-key INI, and Goblin with none. GoogleTest builds a new fixture for each test, so a test may
// add, overwrite or delete files in the pack without touching the others.
class UnitIniCli : public testing::Test {
 protected:
  // The tests pass paths such as pack/Archer relative to the work folder, so the runner has to be
  // given that folder before the first run.
  void SetUp() override {
    cli_.SetWorkFolder(work_.Folder());
    Flic("pack/Archer/ArcherDefault.flc", 16);
    Flic("pack/Archer/ArcherRun.flc", 8);
    Flic("pack/Archer/ArcherAttackA.flc", 24);
    Flic("pack/Archer/ArcherVictory.flc", 8);
    Flic("pack/Archer/x_Archer.flc", 8);  // named by no key: no slot, no warning
    Flic("pack/Archer/Anims/Fidget.flc", 16);
    Flic("pack/Shared/CommonDeath.flc", 16);
    Text("pack/Archer/Archer.INI", kArcherIni);
    Flic("pack/Settler/settDefault.flc", 8);
    Text("pack/Settler/settler.ini", "[Animations]\nDEFAULT=SETTDEFAULT.flc\n");
    Flic("pack/Goblin/walk.flc", 8);  // no INI: the name rule
  }
  // A path is always relative to the work folder. Only the frame count varies between files; the
  // size stays 20 by 14.
  std::string Flic(const std::string& relative, int frames) {
    const std::string path = Place(relative);
    WriteFlicFile(path, UnitFlic(20, 14, frames));
    return path;
  }
  void Text(const std::string& relative, const std::string& text) {
    WriteWholeFile(Place(relative), text);
  }
  // Joins by plain concatenation, so Folder() has to end in a separator. It makes the parent
  // folders but not the entry itself, which leaves the name free for a FLIC, a text or a pipe.
  std::string Place(const std::string& relative) {
    const std::string path = work_.Folder() + relative;
    fs::create_directories(ToFsPath(path).parent_path());
    return path;
  }
  // The files of a run with slot options, into export_dir.
  std::map<std::string, std::string> ByOptions(std::vector<std::string> arguments,
                                               const std::string& export_dir) {
    // The vector was taken by value, so the export options go onto a copy. Export folders lie
    // beside pack, not in it, so a later pack run does not meet these files.
    arguments.insert(arguments.end(), {"--export", export_dir, "--quiet"});
    const ProgramResult result = cli_.Run(arguments);
    // EXPECT, not ASSERT: GoogleTest's ASSERT macros return without a value, so they do not
    // compile in a function that returns a map.
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return FolderContents(work_.Folder() + export_dir);
  }
  // The reference for kArcherIni written as options. Walk and Run both get ArcherRun.flc because
  // WALK is empty in the INI. ArcherVictory.flc is left out: VICTORY names it, but fills no slot
  // unless --map says so. Keep this list in step with the INI text.
  std::map<std::string, std::string> ArcherByOptions() {
    return ByOptions(
        {"--walk", "pack/Archer/ArcherRun.flc", "--run", "pack/Archer/ArcherRun.flc", "--idle1",
         "pack/Archer/ArcherDefault.flc", "--attack1", "pack/Archer/ArcherAttackA.flc", "--die1",
         "pack/Shared/CommonDeath.flc", "--fidget", "pack/Archer/Anims/Fidget.flc"},
        "ByOptions/Archer");
  }
  // A failed ASSERT here ends only this helper, and the test that called it goes on.
  void Fifo(const std::string& relative) {
    ASSERT_EQ(mkfifo(Place(relative).c_str(), 0600), 0) << relative;
  }
  // Reads one fixed name, so the run before it must have been given --report report.json. A
  // missing or broken report makes the parse throw, which fails the test.
  json Report() { return json::parse(ReadFile(work_.Folder() + "report.json")); }

  TempDir work_;
  CliRunner cli_;
};

// The three option runs come first and supply the expected folders; the pack run must then
// reproduce each of them under Out, with the units shared among three workers.
TEST_F(UnitIniCli, APackOfIniUnitsWritesWhatSlotOptionsWrite) {
  const auto archer = ArcherByOptions();
  const auto settler = ByOptions({"--idle1", "pack/Settler/settDefault.flc"}, "ByOptions/Settler");
  const auto goblin = ByOptions({"--walk", "pack/Goblin/walk.flc"}, "ByOptions/Goblin");
  const ProgramResult result =
      cli_.Run({"--pack", "pack", "--export", "Out", "--report", "report.json", "--jobs", "3"});
  // ASSERT, since everything below reads the output, the folders and the report of this run.
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_EQ(FolderContents(work_.Folder() + "Out/Archer"), archer);
  EXPECT_EQ(FolderContents(work_.Folder() + "Out/Settler"), settler);
  EXPECT_EQ(FolderContents(work_.Folder() + "Out/Goblin"), goblin);
  // Shared and Archer/Anims hold only files an INI names: no units.
  EXPECT_EQ(EntryNames(work_.Folder() + "Out"),
            (std::set<std::string>{"Archer", "Goblin", "Settler"}));
  // The line gives the key that really supplied the file: Walk shows RUN, not the empty WALK.
  EXPECT_NE(
      result.out.find("Walk / Chůze: pack/Archer/ArcherRun.flc (INI key RUN | klíč INI RUN)\n"),
      std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("Walk / Chůze: pack/Goblin/walk.flc (file name | název souboru)\n"),
            std::string::npos);
  // The leading newline ties the match to the start of a table row. Six slots are walk, run,
  // idle1, attack1, die1 and fidget.
  EXPECT_NE(result.out.find("\nunit           | slots from                 | slots | sprites | "
                            "warnings | result\n"
                            "Archer         | Archer.INI                 | 6     |"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("\nGoblin         | file names | názvy souborů | 1     |"),
            std::string::npos);
  const json report = Report();
  ASSERT_EQ(report["units"].size(), 3u);
  // Units are indexed in name order: Archer 0, Goblin 1, Settler 2. A new unit in SetUp would
  // shift these numbers.
  const json& unit = report["units"][0];
  EXPECT_EQ(unit["ini"], "pack/Archer/Archer.INI");
  EXPECT_EQ(unit["skipped_files"].size(), 0u);
  EXPECT_EQ(unit["warnings"].size(), 0u);  // all inside the pack
  // Pairs of slot and INI key in the order the report lists them; the loop below compares by
  // position, so the order counts.
  const std::pair<const char*, const char*> slots[] = {{"walk", "RUN"},      {"run", "RUN"},
                                                       {"idle1", "DEFAULT"}, {"attack1", "ATTACK1"},
                                                       {"die1", "DEATH"},    {"fidget", "FIDGET"}};
  ASSERT_EQ(unit["slots"].size(), std::size(slots));
  for (std::size_t s = 0; s < std::size(slots); ++s) {
    EXPECT_EQ(unit["slots"][s]["slot"], slots[s].first);
    EXPECT_EQ(unit["slots"][s]["source"], "ini");
    EXPECT_EQ(unit["slots"][s]["key"], slots[s].second);
    // This holds for die1 too: its path leaves the unit's folder through "..", but ends in
    // pack/Shared, still inside the pack.
    EXPECT_TRUE(unit["slots"][s]["outside"].is_null());
  }
  // Slot 4 is die1. The report spells the folder as it is on disk, Shared, although the INI writes
  // shared.
  EXPECT_EQ(unit["slots"][4]["file"], "pack/Shared/CommonDeath.flc");
  EXPECT_TRUE(report["units"][1]["ini"].is_null());  // Goblin
  EXPECT_EQ(report["units"][1]["slots"][0]["source"], "name");
  EXPECT_TRUE(report["units"][1]["slots"][0]["key"].is_null());
}

TEST_F(UnitIniCli, AFileOutsideThePackIsReadAndSaidToBe) {
  Flic("elsewhere/Run.flc", 8);
  // From pack/Climber the two ".." steps lead to the work folder, so the file is
  // elsewhere/Run.flc, one level above the pack. The INI's lower-case run.flc must still find it.
  Text("pack/Climber/Climber.ini", "[Animations]\nRUN=..\\..\\elsewhere\\run.flc\n");
  const ProgramResult result =
      cli_.Run({"--pack", "pack", "--export", "Out", "--report", "report.json", "--quiet"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::string file = "elsewhere/Run.flc";
  EXPECT_NE(result.out.find("Run / Běh: " + file + " (INI key RUN | klíč INI RUN); outside pack"),
            std::string::npos)
      << result.out;
  // The run was given --quiet, so this also holds that the warning is not silenced by it. The file
  // is named in both the English and the Czech half.
  EXPECT_NE(result.err.find("Climber: " + file +
                            ": named by RUN in pack/Climber/Climber.ini, lies outside pack; read "
                            "all the same | " +
                            file +
                            ": klíč RUN v pack/Climber/Climber.ini, leží mimo pack; přesto "
                            "načten\n"),
            std::string::npos)
      << result.err;
  const json report = Report();
  // Climber sorts between Archer and Goblin, hence index 1; the ASSERT on its name stops the test
  // if that order changes.
  const json& climber = report["units"][1];
  ASSERT_EQ(climber["unit"], "Climber");
  EXPECT_EQ(climber["result"], "done");
  EXPECT_EQ(climber["slots"][1]["outside"], "pack");
  // One file gives two warnings, because the INI has no WALK and Walk falls back to RUN: each slot
  // that uses the file warns for itself.
  ASSERT_EQ(climber["warnings"].size(), 2u);  // Walk and Run
  EXPECT_EQ(climber["warnings"][1]["kind"], "outside_pack");
  EXPECT_EQ(climber["warnings"][1]["file"], file);
}

// Each unit fails alone, listed with its reason; the others convert.
TEST_F(UnitIniCli, EveryUnitThatCannotBeConvertedIsListedWithItsReason) {
  Flic("pack/Twins/run.flc", 8);
  Text("pack/Twins/a.ini", "[Animations]\nRUN=run.flc\n");
  Text("pack/Twins/b.INI", "[Animations]\nRUN=run.flc\n");
  Text("pack/Missing/Missing.ini", "[Animations]\nDEFAULT=\nRUN=Gone.flc\n");
  // RUN stands under [Speed] here, so a reader that ignored sections would take it for an
  // animation and miss the error.
  Text("pack/NoAnims/NoAnims.ini", "[Speed]\nRUN=run.flc\n");
  Flic("pack/Absolute/run.flc", 8);
  // /dev/zero never ends, so a run that opened and read it would not finish by itself.
  Text("pack/Absolute/Absolute.ini", "[Animations]\nRUN=/dev/zero\n");
  Text("pack/Drive/Drive.ini", "[Animations]\nRUN=C:\\Civ3\\run.flc\n");
  Text("pack/Share/Share.ini", "[Animations]\nRUN=\\\\server\\units\\run.flc\n");
  // The folder bears the very name the INI asks for, apart from case, so the lookup succeeds and
  // only the check of the file type can refuse it.
  fs::create_directories(ToFsPath(work_.Folder() + "pack/Folder/Run.flc"));
  Text("pack/Folder/Folder.ini", "[Animations]\nRUN=run.flc\n");
  // Pipes are met in three ways: named by an INI, standing as the INI itself, and found by the
  // name rule. Each way needs its own guard before opening.
  Text("pack/IniPipe/IniPipe.ini", "[Animations]\nRUN=pipe.flc\n");
  Fifo("pack/IniPipe/pipe.flc");
  Fifo("pack/PipedIni/PipedIni.ini");
  Fifo("pack/Pipe/walk.flc");
  fs::create_directories(ToFsPath(work_.Folder() + "pack/Dangling"));
  // The link is listed in its folder under a name that fits Walk, but its target does not exist,
  // so the error must come from following it.
  fs::create_symlink("nowhere.flc", ToFsPath(work_.Folder() + "pack/Dangling/walk.flc"));
  fs::create_directories(ToFsPath(work_.Folder() + "pack/Device"));
  // The link's target is a device, so a check that looked at the link alone would not give the
  // reason expected below.
  fs::create_symlink("/dev/null", ToFsPath(work_.Folder() + "pack/Device/walk.flc"));

  // A pipe opened for reading waits for a writer for good: a broken guard
  // fails here in seconds, not at ctest's timeout.
  ProgramOptions deadline;
  deadline.deadline = std::chrono::seconds(20);
  const ProgramResult result = cli_.Run(
      {"--pack", "pack", "--export", "Out", "--report", "report.json", "--quiet"}, deadline);
  ASSERT_FALSE(result.timed_out) << "a pipe was opened and read";
  EXPECT_EQ(result.exit_code, 1) << result.err;
  // One entry for each of the twelve units added above, with the whole text of its reason. A new
  // bad unit needs an entry here and changes the total of 15 below.
  const std::map<std::string, std::string> reasons = {
      {"Absolute",
       "pack/Absolute/Absolute.ini: RUN=/dev/zero: an absolute path; refused, never "
       "opened | absolutní cesta; odmítnuta, nikdy neotevřena"},
      {"Dangling",
       "pack/Dangling/walk.flc: No such file or directory | Soubor nebo složka neexistuje"},
      {"Device", "pack/Device/walk.flc: not a regular file | není obyčejný soubor"},
      {"Drive",
       "pack/Drive/Drive.ini: RUN=C:\\Civ3\\run.flc: an absolute path; refused, never "
       "opened | absolutní cesta; odmítnuta, nikdy neotevřena"},
      {"Folder",
       "pack/Folder/Folder.ini: RUN=run.flc: pack/Folder/Run.flc: a folder, not a FLIC "
       "file | složka, ne soubor FLIC"},
      {"IniPipe",
       "pack/IniPipe/IniPipe.ini: RUN=pipe.flc: pack/IniPipe/pipe.flc: not a regular "
       "file | není obyčejný soubor"},
      {"Missing",
       "pack/Missing/Missing.ini: RUN=Gone.flc: pack/Missing/Gone.flc: No such file or "
       "directory | Soubor nebo složka neexistuje"},
      {"NoAnims",
       "pack/NoAnims/NoAnims.ini: no [Animations] section, so no file for any slot | sekce "
       "[Animations] chybí, žádná animace tedy nemá soubor"},
      {"Pipe", "pack/Pipe/walk.flc: not a regular file | není obyčejný soubor"},
      {"PipedIni", "pack/PipedIni/PipedIni.ini: not a regular file | není obyčejný soubor"},
      {"Share",
       "pack/Share/Share.ini: RUN=\\\\server\\units\\run.flc: an absolute path; refused, "
       "never opened | absolutní cesta; odmítnuta, nikdy neotevřena"},
      {"Twins",
       "pack/Twins: several INI files (a.ini, b.INI), none named Twins.ini; keep one, or "
       "name one after the folder | několik souborů INI (a.ini, b.INI), žádný se nejmenuje "
       "Twins.ini; nechte jeden, nebo jeden pojmenujte podle adresáře"},
  };
  // A file the INI names that cannot be read fails its slots, not the unit.
  const std::set<std::string> slot_level = {"Absolute", "Drive",   "Folder",
                                            "IniPipe",  "Missing", "Share"};
  // Collects the reason of every unit that is not done, from its first slot or from its errors.
  // Comparing whole maps at the end catches a unit that failed unexpectedly as well as one that
  // wrongly passed.
  std::map<std::string, std::string> failed;
  const json report = Report();
  for (const json& unit : report["units"]) {
    if (unit["result"] == "done") continue;
    const std::string name = unit["unit"];
    // The space after the name matters: without it, Pipe would also match the row of PipedIni.
    EXPECT_NE(result.out.find("\n" + name + " "), std::string::npos);
    if (slot_level.contains(name)) {
      EXPECT_EQ(unit["result"], "slot_failed") << name;
      EXPECT_TRUE(unit["errors"].empty()) << name;
      // Must stop the test here: indexing an empty const array in nlohmann::json is undefined
      // behaviour.
      ASSERT_FALSE(unit["slots"].empty()) << name;
      EXPECT_EQ(unit["slots"][0]["converted"], false) << name;
      // Slot 0 is Walk in these units. None of their INIs has a WALK key, so it fails with the
      // reason of the RUN file it borrows.
      failed[name] = unit["slots"][0]["reason"][0];
      EXPECT_NE(result.out.find(failed[name]), std::string::npos) << name;
      continue;
    }
    EXPECT_EQ(unit["result"], "failed") << name;
    ASSERT_EQ(unit["errors"].size(), 1u) << name;
    failed[name] = unit["errors"][0];
  }
  EXPECT_EQ(failed, reasons);
  for (const char* done : {"Archer", "Goblin", "Settler"}) {
    EXPECT_TRUE(FileExists(work_.Folder() + "Out/" + done + "/liste.txt")) << done;
  }
  // Fifteen is the three units of SetUp plus the twelve that fail.
  EXPECT_NE(result.out.find("3 of 15 units done"), std::string::npos) << result.out;
}

TEST_F(UnitIniCli, AnIniOrAUnitFolderOnTheCommandLine) {
  const auto archer = ArcherByOptions();
  // The INI, its folder, and the folder with a trailing slash must all name the unit Archer, and
  // so write to One/Archer.
  for (const char* given : {"pack/Archer/Archer.INI", "pack/Archer", "pack/Archer/"}) {
    const ProgramResult result = cli_.Run({"--export", "One", given, "--quiet"});
    ASSERT_EQ(result.exit_code, 0) << given << result.err;
    EXPECT_EQ(FolderContents(work_.Folder() + "One/Archer"), archer) << given;
    // A sibling of the unit's folder is the game's own layout: not outside.
    EXPECT_NE(result.out.find("Die 1 / Umření: pack/Shared/CommonDeath.flc (INI key DEATH | klíč "
                              "INI DEATH)\n"),
              std::string::npos)
        << result.out;
    // Without this, files left from one spelling could hide what the next one failed to write.
    fs::remove_all(ToFsPath(work_.Folder() + "One"));
  }
  // A folder without an INI: its files by their names.
  const auto goblin = ByOptions({"--walk", "pack/Goblin/walk.flc"}, "ByOptions/Goblin");
  const ProgramResult result = cli_.Run({"pack/Goblin", "--export", "One", "--quiet"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(FolderContents(work_.Folder() + "One/Goblin"), goblin);
}

TEST_F(UnitIniCli, SlotOptionsAndMapOverrideTheIni) {
  // Walk keeps ArcherRun.flc although Run is replaced: --run changes its own slot, not the RUN key
  // that Walk falls back to. Idle 2 is added from VICTORY, and Die 1 is gone.
  const auto expected = ByOptions(
      {"--walk", "pack/Archer/ArcherRun.flc", "--run", "pack/Goblin/walk.flc", "--idle1",
       "pack/Archer/ArcherDefault.flc", "--attack1", "pack/Archer/ArcherAttackA.flc", "--idle2",
       "pack/Archer/ArcherVictory.flc", "--fidget", "pack/Archer/Anims/Fidget.flc"},
      "ByOptions/Mapped");
  // Die 1's INI file is missing, but the mapping leaves DEATH unread.
  fs::remove(ToFsPath(work_.Folder() + "pack/Shared/CommonDeath.flc"));
  // "idle2=VICTORY" gives a slot a key, while "die1=" with nothing after the sign empties the
  // slot. Were DEATH still followed, the file removed above would end the run with an error.
  const ProgramResult result =
      cli_.Run({"pack/Archer", "--run", "pack/Goblin/walk.flc", "--map", "idle2=VICTORY", "--map",
                "die1=", "--export", "Mapped", "--quiet", "--report", "report.json"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(FolderContents(work_.Folder() + "Mapped/Archer"), expected);
  const json report = Report();
  const json& slots = report["units"][0]["slots"];
  // Slot 1 is run, the one set by --run. With die1 left out, slot 4 is idle2, after walk, run,
  // idle1 and attack1.
  EXPECT_EQ(slots[1]["source"], "option");
  EXPECT_EQ(slots[4]["key"], "VICTORY");
}

// A unit given alone converts the slots it can: the files its INI names that
// cannot be read fail their slots, the run ends in its error state, and the
// sheet heads each failed slot with its reason.
TEST_F(UnitIniCli, AFileTheIniNamesThatCannotBeReadFailsItsSlotAlone) {
  // Replaces the INI from SetUp. The missing RUN file costs two slots, Run and the Walk that falls
  // back to it; the absolute DEFAULT costs Idle 1; only Attack 1 can convert.
  Text("pack/Archer/Archer.INI",
       "[Animations]\nRUN=Gone.flc\nDEFAULT=/tmp/x.flc\nATTACK1=ArcherAttackA.flc\n");
  const ProgramResult result = cli_.Run({"pack/Archer/Archer.INI", "--export", "One", "--report",
                                         "one.json", "--sheet", "one.png", "--quiet"});
  // Exit code 1 means the run went ahead but something in it failed; 2 is kept for the usage
  // errors tested below.
  EXPECT_EQ(result.exit_code, 1) << result.err;
  const std::string gone =
      "pack/Archer/Archer.INI: RUN=Gone.flc: pack/Archer/Gone.flc: No such file or directory | "
      "Soubor nebo složka neexistuje";
  const std::string absolute =
      "pack/Archer/Archer.INI: DEFAULT=/tmp/x.flc: an absolute path; refused, never opened"
      " | absolutní cesta; odmítnuta, nikdy neotevřena";
  EXPECT_NE(result.out.find(gone), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(absolute), std::string::npos) << result.out;
  // Copied by value, because the parsed document is a temporary that is gone after this statement;
  // a reference to its element would dangle.
  const json unit = json::parse(ReadFile(work_.Folder() + "one.json"))["units"][0];
  EXPECT_EQ(unit["result"], "slot_failed");
  std::vector<std::string> slots;
  for (const json& slot : unit["slots"]) {
    slots.push_back(slot["slot"].get<std::string>() + (slot["converted"] ? "" : " failed"));
  }
  EXPECT_EQ(slots,
            (std::vector<std::string>{"walk failed", "run failed", "idle1 failed", "attack1"}));
  // Compared with a whole array, so a second reason for the slot would fail the test too.
  EXPECT_EQ(unit["slots"][0]["reason"], json::array({gone}));
  EXPECT_EQ(unit["slots"][2]["reason"], json::array({absolute}));
  // All from Attack 1: its 24 frames are three for each of 8 directions, and every 8 frames yield
  // 5 sprites, so 3 * 5 = 15.
  EXPECT_EQ(unit["sprites_written"], 15);
  EXPECT_TRUE(FileExists(work_.Folder() + "One/Archer/liste.txt"));
  EXPECT_TRUE(FileExists(work_.Folder() + "one.png"));
}

TEST_F(UnitIniCli, AFolderOfUnitsOnTheCommandLineIsAPack) {
  // No --pack is given: the folder holds units rather than slot files of its own, and that alone
  // must make it a pack.
  const ProgramResult result = cli_.Run({"pack", "--export", "Out", "--quiet"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(result.out.find("3 of 3 units done"), std::string::npos) << result.out;
  EXPECT_TRUE(FileExists(work_.Folder() + "Out/Archer/liste.txt"));
}

TEST_F(UnitIniCli, UsageErrors) {
  // Each case pairs a command line with a part of the message expected on stderr. The first fails
  // because idle slots carry a number, as in idle1; the last names an INI that does not exist,
  // which counts as a usage error and not as a failed unit.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"pack/Archer", "--map", "idle=DEFAULT"}, "--map idle=DEFAULT: idle is no slot"},
      {{"pack/Archer", "--map", "run=SPRINT"}, "--map run=SPRINT: SPRINT is no key"},
      {{"pack/Archer", "pack/Settler"},
       "pack/Archer, pack/Settler: give one unit's INI or folder; for several units, --pack the "
       "folder that holds them"},
      {{"--pack", "pack", "pack/Archer"},
       "--pack takes its files from its folders; give no slot files with it"},
      {{"pack/Archer/Missing.ini"},
       "pack/Archer/Missing.ini: Cannot open file | Nelze otevřít soubor"},
  };
  for (const auto& [arguments, message] : cases) {
    const ProgramResult result = cli_.Run(arguments);
    EXPECT_EQ(result.exit_code, 2) << message;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace orlanvex::test
