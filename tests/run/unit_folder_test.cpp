// A unit folder made into a unit: its INI picked and read through the slot
// mapping, each refusal a problem naming the INI, the key and the value.
#include "run/unit_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

namespace fs = std::filesystem;

// RUN stands in three sections, and just the one in [Animations] names a FLIC file. WALK is
// present but empty, which sends slot 1 on to its second key, RUN. VICTORY names a file that no
// slot takes by default.
constexpr char kArcherIni[] =
    "[Speed]\r\nNormal Speed=225\r\n[Animations]\r\nBLANK=\r\nDEFAULT=ArcherDefault.flc\r\n"
    "WALK=\r\nRUN=ArcherRun.flc\r\nATTACK1=ArcherAttackA.flc\r\nATTACK2=ArcherAttackB.flc\r\n"
    "DEATH=ArcherDeath.flc\r\nFORTIFY=ArcherFortify.flc\r\nFIDGET=ArcherFidget.flc\r\n"
    "VICTORY=ArcherVictory.flc\r\n[Timing]\r\nRUN=0.500000\r\n"
    "[Sound Effects]\r\nRUN=ArcherRun.amb\r\n";

// Every test starts with a fresh fixture: a temporary folder holding Archer, with eight FLIC files
// and an INI named after the folder. Tests then remove or rewrite parts of it, and none sees what
// another changed.
class UnitFolder : public testing::Test {
 protected:
  void SetUp() override {
    // No separator at the end: tests append their own, and some compare messages that start with
    // exactly this path.
    archer_ = dir_.Folder() + "Archer";
    for (const char* name : {"ArcherDefault", "ArcherRun", "ArcherAttackA", "ArcherAttackB",
                             "ArcherDeath", "ArcherFortify", "ArcherFidget", "ArcherVictory"}) {
      Flic(std::string("Archer/") + name + ".flc");
    }
    Ini("Archer/Archer.ini", kArcherIni);
  }
  // The path is relative to the temporary folder, not to Archer, so that tests can also lay out
  // sibling folders. Missing parent folders are created first.
  void Flic(const std::string& relative) {
    const std::string path = dir_.Folder() + relative;
    fs::create_directories(ToFsPath(path).parent_path());
    test::WriteFlicFile(path, UnitFlic(8, 6, 8));
  }
  // Called again with Archer/Archer.ini, this replaces the text that SetUp wrote.
  void Ini(const std::string& relative, const std::string& text) {
    const std::string path = dir_.Folder() + relative;
    fs::create_directories(ToFsPath(path).parent_path());
    WriteWholeFile(path, text);
  }
  // The path is normalised to take the platform's preferred separators, as the paths it is
  // compared with do; the plain "/" joined here would differ from them on Windows.
  std::string InArcher(const std::string& name) const {
    return FromFsPath(ToFsPath(archer_ + "/" + name).lexically_normal());
  }
  // "slot key file-name" for each filled slot.
  static std::vector<std::string> Filled(const Unit& unit) {
    // A slot filled without an INI key has an empty key, which leaves two spaces in its line, as
    // in "2  mine.flc". Slots with a failure are listed like the others.
    std::vector<std::string> lines;
    for (const UnitSlot& slot : unit.filled) {
      lines.push_back(std::to_string(slot.slot) + " " + slot.key + " " + FileNameOf(slot.file));
    }
    return lines;
  }
  // The one problem of a unit whose INI says text.
  std::string ProblemOf(const std::string& text) {
    Ini("Archer/Archer.ini", text);
    const Unit unit = UnitFromIniOrFolder(archer_, DefaultSlotMapping(), "out");
    // A unit that still fills slots must have exactly one problem. The return value is empty when
    // there is no problem at all, so a comparison with an expected message then fails.
    EXPECT_TRUE(unit.filled.empty() || unit.problems.size() == 1) << text;
    return unit.problems.empty() ? std::string() : unit.problems.front();
  }

  test::TempDir dir_;
  std::string archer_;
};

TEST_F(UnitFolder, TheDefaultMappingOverTheArchersIni) {
  // The folder, the folder with a trailing separator and the INI itself must all lead to the same
  // unit.
  for (const std::string& given : {archer_, archer_ + "/", archer_ + "/Archer.ini"}) {
    const Unit unit = UnitFromIniOrFolder(given, DefaultSlotMapping(), "out");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(unit.problems.empty()) << given << ": " << unit.problems.front();
    // Slot 1 shows RUN as its key because WALK is empty. Slots 4, 8, 10, 12 and 13 are missing, as
    // they have no keys by default.
    EXPECT_EQ(Filled(unit), (std::vector<std::string>{
                                "1 RUN ArcherRun.flc", "2 RUN ArcherRun.flc",
                                "3 DEFAULT ArcherDefault.flc", "5 FORTIFY ArcherFortify.flc",
                                "6 ATTACK1 ArcherAttackA.flc", "7 ATTACK2 ArcherAttackB.flc",
                                "9 DEATH ArcherDeath.flc", "11 FIDGET ArcherFidget.flc"}))
        << given;
    EXPECT_EQ(unit.name, "Archer") << given;
    EXPECT_EQ(unit.export_dir, std::string("out") + kPathSeparator + "Archer");  // a unit alone
    EXPECT_EQ(unit.filled.front().source, SlotSource::kIniKey);
    EXPECT_EQ(unit.filled.front().outside, "");
    EXPECT_EQ(FileNameOf(unit.ini), "Archer.ini");
    // ArcherVictory.flc fills no slot here and still is not reported as skipped. Without an INI,
    // files that match no slot are reported.
    EXPECT_TRUE(unit.skipped_files.empty());
  }
}

TEST_F(UnitFolder, MapChangesWhichKeysFillWhichSlot) {
  SlotMapping mapping = DefaultSlotMapping();
  // ApplyMapOption returns a problem or nothing, so a false result means that the option was
  // accepted.
  ASSERT_FALSE(ApplyMapOption(mapping, "idle2=VICTORY"));
  ASSERT_FALSE(ApplyMapOption(mapping, "walk="));
  ASSERT_FALSE(ApplyMapOption(mapping, "attack1=WALK,DEFEND,ATTACK1"));  // empty or absent: next
  const Unit unit = UnitFromIniOrFolder(archer_, mapping, "out");
  const std::vector<std::string> filled = Filled(unit);
  // With its keys taken away slot 1 is not filled, although WALK and RUN are still in the INI, so
  // the list now starts at slot 2.
  EXPECT_EQ(filled.front(), "2 RUN ArcherRun.flc");
  EXPECT_NE(std::find(filled.begin(), filled.end(), "6 ATTACK1 ArcherAttackA.flc"), filled.end());
  EXPECT_EQ(filled.back(), "11 FIDGET ArcherFidget.flc");
  // Filled slots come in slot order, which is why slot 10 is looked for just before slot 11 at the
  // end.
  EXPECT_EQ(filled[filled.size() - 2], "10 VICTORY ArcherVictory.flc");
}

TEST_F(UnitFolder, WhichIniIsTheUnits) {
  fs::remove(ToFsPath(archer_ + "/Archer.ini"));
  Ini("Archer/backup.ini", "[Animations]\nRUN=ArcherDeath.flc\n");
  EXPECT_EQ(FileNameOf(IniOfFolder(archer_).path), "backup.ini");  // the only one
  // The name matches the folder Archer with letter case aside, and that settles the choice
  // although backup.ini lies beside it.
  Ini("Archer/ARCHER.INI", kArcherIni);
  EXPECT_EQ(FileNameOf(IniOfFolder(archer_).path), "ARCHER.INI");  // named after the folder
  fs::remove(ToFsPath(archer_ + "/ARCHER.INI"));
  // Now there are two INIs and neither bears the folder's name, so none is picked, whatever they
  // contain.
  Ini("Archer/old.ini", kArcherIni);
  const FolderIni none = IniOfFolder(archer_);
  EXPECT_EQ(none.path, "");
  EXPECT_EQ(none.problem, archer_ +
                              ": several INI files (backup.ini, old.ini), none named "
                              "Archer.ini; keep one, or name one after the folder | několik "
                              "souborů INI (backup.ini, old.ini), žádný se nejmenuje Archer.ini; "
                              "nechte jeden, nebo jeden pojmenujte podle adresáře");
  const Unit unit = UnitFromIniOrFolder(archer_, DefaultSlotMapping(), "out");
  // The unit does not fall back to the name rule here, though ArcherRun.flc would match it; the
  // choice of INI is left to the user.
  EXPECT_EQ(unit.problems, std::vector<std::string>{none.problem});
  EXPECT_TRUE(unit.filled.empty());
}

TEST_F(UnitFolder, NoIniKeepsTheNameRule) {
  fs::remove(ToFsPath(archer_ + "/Archer.ini"));
  const Unit unit = UnitFromIniOrFolder(archer_, DefaultSlotMapping(), "out");
  EXPECT_EQ(unit.ini, "");
  // The names end in run, death and fidget. ArcherAttackA.flc ends in "attacka", which matches no
  // slot name or alias.
  EXPECT_EQ(Filled(unit), (std::vector<std::string>{"2  ArcherRun.flc", "9  ArcherDeath.flc",
                                                    "11  ArcherFidget.flc"}));
  EXPECT_EQ(unit.filled.front().source, SlotSource::kNameRule);
  // Eight files less the three matched: Default, AttackA, AttackB, Fortify and Victory are left.
  EXPECT_EQ(unit.skipped_files.size(), 5u);
}

// A slot given by hand takes the place of what the INI or the file names
// would give it, once, and an INI that fills nothing else is no problem then.
TEST_F(UnitFolder, GivenSlotsTakeTheirPlaceOnEveryPath) {
  // The test makes no file at this path; what counts is which slot the entry takes, not whether
  // the file can be read.
  const std::vector<UnitSlot> given = {{2, "hand/mine.flc", SlotSource::kSlotOption}};
  const Unit by_ini = UnitFromIniOrFolder(archer_, DefaultSlotMapping(), "out", given);
  EXPECT_TRUE(by_ini.problems.empty());
  // Slots 1 and 2 both read RUN, but only slot 2 was given by hand, so slot 1 keeps the INI's
  // file.
  EXPECT_EQ(Filled(by_ini),
            (std::vector<std::string>{"1 RUN ArcherRun.flc", "2  mine.flc",
                                      "3 DEFAULT ArcherDefault.flc", "5 FORTIFY ArcherFortify.flc",
                                      "6 ATTACK1 ArcherAttackA.flc", "7 ATTACK2 ArcherAttackB.flc",
                                      "9 DEATH ArcherDeath.flc", "11 FIDGET ArcherFidget.flc"}));

  // Without the given slot this INI would be a problem, since it names no file for any slot.
  Ini("Archer/Archer.ini", "[Animations]\nRUN=\n");
  const Unit empty_ini = UnitFromIniOrFolder(archer_, DefaultSlotMapping(), "out", given);
  EXPECT_TRUE(empty_ini.problems.empty());
  EXPECT_EQ(Filled(empty_ini), (std::vector<std::string>{"2  mine.flc"}));

  fs::remove(ToFsPath(archer_ + "/Archer.ini"));
  const Unit by_name = UnitFromIniOrFolder(archer_, DefaultSlotMapping(), "out", given);
  EXPECT_TRUE(by_name.problems.empty());
  // The name rule would put ArcherRun.flc in slot 2; the given file stands there instead, and the
  // slot is not listed twice.
  EXPECT_EQ(Filled(by_name), (std::vector<std::string>{"2  mine.flc", "9  ArcherDeath.flc",
                                                       "11  ArcherFidget.flc"}));
}

// Each refusal fails the slots that read the key, not the unit: Walk and Run
// both read RUN here, and the unit's other slots stay filled.
TEST_F(UnitFolder, EveryRefusalFailsItsSlotsNamingTheIniTheKeyAndTheValue) {
  const std::string ini = archer_ + kPathSeparator + "Archer.ini";
  // A folder whose name ends in .flc, so that its type and not its name is what gets it refused.
  fs::create_directories(ToFsPath(archer_ + "/Folder.flc"));
  // Each value goes into the INI as RUN's value, and the reason is what must follow "RUN=value: "
  // in the failure. The first three are a drive path, a network path and a path from the root,
  // expected to be refused on every platform the test runs on.
  const struct {
    const char* value;
    std::string reason;
  } cases[] = {
      {"C:\\Civ3\\Art\\Units\\Archer\\ArcherRun.flc",
       "an absolute path; refused, never opened | absolutní cesta; odmítnuta, nikdy neotevřena"},
      {"\\\\server\\units\\ArcherRun.flc",
       "an absolute path; refused, never opened | absolutní cesta; odmítnuta, nikdy neotevřena"},
      {"/tmp/ArcherRun.flc",
       "an absolute path; refused, never opened | absolutní cesta; odmítnuta, nikdy neotevřena"},
      {"Missing.flc",
       InArcher("Missing.flc") + ": No such file or directory | Soubor nebo složka neexistuje"},
      {"Folder.flc",
       InArcher("Folder.flc") + ": a folder, not a FLIC file | složka, ne soubor FLIC"},
  };
  for (const auto& c : cases) {
    Ini("Archer/Archer.ini",
        std::string("[Animations]\nRUN=") + c.value + "\nDEATH=ArcherDeath.flc\n");
    const Unit unit = UnitFromIniOrFolder(archer_, DefaultSlotMapping(), "out");
    EXPECT_TRUE(unit.problems.empty()) << c.value;
    // Slots 1 and 2 through RUN, and slot 9 through DEATH. A slot whose file is refused stays in
    // the list and carries the failure.
    ASSERT_EQ(unit.filled.size(), 3u) << c.value;
    for (const int i : {0, 1}) {
      EXPECT_EQ(unit.filled[i].failure, ini + ": RUN=" + c.value + ": " + c.reason);
    }
    EXPECT_EQ(unit.filled[2].failure, "");
  }
}

// An INI that fills no slot is a problem of the whole unit, unlike a single bad value. The UTF-16
// text is built with its length, 16 bytes for the mark and seven characters, because a plain C
// string would end at the first zero byte.
TEST_F(UnitFolder, AnIniThatGivesNoSlot) {
  const std::string ini = archer_ + kPathSeparator + "Archer.ini";
  EXPECT_EQ(ProblemOf("[Speed]\nRUN=ArcherRun.flc\n"),
            ini +
                ": no [Animations] section, so no file for any slot"
                " | sekce [Animations] chybí, žádná animace tedy nemá soubor");
  // UTF-16 (little-endian, byte order mark) of "[Speed]".
  EXPECT_EQ(ProblemOf(std::string("\xFF\xFE[\0S\0p\0e\0e\0d\0]\0", 16)),
            ini +
                ": no [Animations] section in its UTF-16 text, so no file for any slot | sekce "
                "[Animations] v textu UTF-16 chybí, žádná animace tedy nemá soubor");
  // VICTORY does name a file, but no slot reads that key in the default mapping, so it does not
  // count.
  EXPECT_EQ(ProblemOf("[Animations]\nRUN=\nVICTORY=ArcherVictory.flc\n"),
            ini +
                ": [Animations] names no file for a slot | [Animations] neuvádí soubor pro "
                "žádnou animaci");
  // An INI given by its path is taken as an INI even when it does not exist, and the problem names
  // it. Only the start of the message is compared, since more text may follow.
  const Unit unit =
      UnitFromIniOrFolder(archer_ + kPathSeparator + "Gone.ini", DefaultSlotMapping(), "out");
  ASSERT_EQ(unit.problems.size(), 1u);
  EXPECT_EQ(unit.problems.front().rfind(
                archer_ + kPathSeparator + "Gone.ini: Cannot open file | Nelze otevřít soubor", 0),
            0u)
      << unit.problems.front();
}

// A unit given alone: a sibling folder (..\Shared) is the game's own layout;
// only a path out of the folder that holds the unit is flagged.
TEST_F(UnitFolder, APathOutsideTheUnitsFolderIsReadAndFlagged) {
  // The unit is Units/Archer, so the folder that holds it is Units. Shared lies inside Units,
  // Elsewhere beside it.
  Flic("Units/Shared/Common Death.flc");
  Flic("Units/Archer/Anims/Run.flc");
  Flic("Elsewhere/Attack.flc");
  Ini("Units/Archer/Archer.ini",
      "[Animations]\nDEATH=..\\Shared\\Common Death.flc\nRUN=Anims\\Run.flc\n"
      "ATTACK1=..\\..\\Elsewhere\\Attack.flc\n");
  const std::string archer = dir_.Folder() + "Units/Archer";
  const Unit unit = UnitFromIniOrFolder(archer, DefaultSlotMapping(), "out");
  ASSERT_TRUE(unit.problems.empty()) << unit.problems.front();
  ASSERT_EQ(unit.filled.size(), 4u);
  EXPECT_EQ(Filled(unit),
            (std::vector<std::string>{"1 RUN Run.flc", "2 RUN Run.flc", "6 ATTACK1 Attack.flc",
                                      "9 DEATH Common Death.flc"}));
  // By index, 0 is Walk from Anims below the unit, 3 is Death from the sibling folder Shared and 2
  // is Attack from Elsewhere. Being outside is no problem and no failure: the slot is filled and
  // just carries the flag.
  EXPECT_EQ(unit.filled[0].outside, "");
  EXPECT_EQ(unit.filled[3].outside, "");
  const std::string units = FromFsPath(ToFsPath(dir_.Folder() + "Units").lexically_normal());
  // The flag holds the folder that the path leaves, here Units, and not the place where the file
  // was found.
  EXPECT_EQ(unit.filled[2].outside, units);
}

// "Archer/" names the same INI and files as "Archer", with no doubled separator.
TEST_F(UnitFolder, ATrailingSeparatorIsNoPartOfThePaths) {
  // DEATH names a missing file on purpose: its failure quotes the full path, where a doubled
  // separator would show.
  Ini("Archer/Archer.ini", "[Animations]\nRUN=ArcherRun.flc\nDEATH=Gone.flc\n");
  const Unit unit = UnitFromIniOrFolder(archer_ + "/", DefaultSlotMapping(), "out");
  EXPECT_EQ(unit.ini, archer_ + kPathSeparator + "Archer.ini");
  EXPECT_EQ(unit.folder, archer_);
  ASSERT_EQ(unit.filled.size(), 3u);
  EXPECT_EQ(unit.filled[2].failure.find("//"), std::string::npos) << unit.filled[2].failure;
  // An empty failure would pass the search for "//" without proving anything.
  EXPECT_NE(unit.filled[2].failure, "");
}

// The game's INIs are Windows-1252: such a name is the file of that name on
// disk; a name that is no text fails the unit, shown as readable UTF-8.
TEST_F(UnitFolder, AnsiNamesAreMatchedAndNoTextIsNamed) {
  // The literal is split because a hex escape takes in every hex digit that follows, and the "d"
  // of "dy" is one.
  Flic(
      "Archer/M\xC3\xB3"
      "dy.flc");
  // Byte F3 is the Windows-1252 form of the letter that the file's name on disk holds in UTF-8 as
  // C3 B3.
  Ini("Archer/Archer.ini",
      "[Animations]\nRUN=M\xF3"
      "dy.flc\n");
  const Unit unit = UnitFromIniOrFolder(archer_, DefaultSlotMapping(), "out");
  EXPECT_TRUE(unit.problems.empty()) << unit.problems.front();
  ASSERT_EQ(unit.filled.size(), 2u);
  EXPECT_EQ(unit.filled[0].file, InArcher("M\xC3\xB3"
                                          "dy.flc"));
  // Byte 81 has no character in Windows-1252 and cannot stand alone in UTF-8. The message shows
  // U+FFFD, bytes EF BF BD, in its place. Unlike a missing file, this lands in the unit's problems
  // and not in a slot's failure.
  EXPECT_EQ(ProblemOf("[Animations]\nRUN=a\x81.flc\n"),
            archer_ + kPathSeparator +
                "Archer.ini: RUN=a\xEF\xBF\xBD.flc: the name is no text in UTF-8 or "
                "Windows-1252 | název není text v UTF-8 ani ve Windows-1252");
}

}  // namespace
}  // namespace orlanvex
