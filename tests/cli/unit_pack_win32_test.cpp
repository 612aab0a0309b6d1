// orlanvex-cli.exe under Wine with what cmd hands over unexpanded: * and ? in
// file arguments, and a unit pack given by a Windows path through folders
// with Czech names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/cli_runner.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh temporary folder that is also the program's work folder, so relative
// arguments such as Balíček\*.flc resolve inside it. Names are appended straight to Folder(),
// which therefore has to end in a separator.
class UnitPackWin32 : public testing::Test {
 protected:
  void SetUp() override {
    cli_.SetWorkFolder(work_.Folder());
    ASSERT_TRUE(ForceDirectories(work_.Folder() + "Balíček\\Čaroděj\\útok"));
  }

  // The frame count decides which sprites a test may look for: a direction gets frames / 8
  // sprites, so 8 frames give only N_0.bmp and 16 give N_0.bmp and N_1.bmp, for five sprite
  // numbers from the slot's first.
  void Flic(const std::string& relative, int frames) {
    WriteFlicFile(work_.Folder() + relative, UnitFlic(40, 30, frames));
  }

  TempDir work_;
  CliRunner cli_;
};

TEST_F(UnitPackWin32, WildcardsInFileArgumentsAreExpanded) {
  Flic("Balíček\\Lučištník_Walk.flc", 8);
  Flic("Balíček\\Death.FLC", 16);
  // Shares the folder with the FLIC files so that a pattern taking in too much would meet it.
  WriteWholeFile(work_.Folder() + "Balíček\\poznámka.txt", "not a FLIC file");
  // Walk fills slot 0 and Death slot 40. The first pattern must also take Death.FLC, whose
  // extension differs in case; 40_1.bmp exists because 16 / 8 = 2.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"Balíček\\*.flc", {"0_0.bmp", "40_1.bmp"}},
      {"Balíček\\?eath.FLC", {"40_1.bmp"}},
  };
  for (const auto& [pattern, sprites] : cases) {
    // The sprite count keeps the runs apart, "Výstup 2" and "Výstup 1", so the second cannot pass
    // on the first one's files. Another case with an equal count would break that.
    const std::string export_dir = work_.Folder() + "Výstup " + std::to_string(sprites.size());
    const ProgramResult result = cli_.Run({pattern, "--export", export_dir, "--quiet"});
    EXPECT_EQ(result.exit_code, 0) << pattern << "\n" << result.out << result.err;
    for (const std::string& sprite : sprites) {
      EXPECT_TRUE(FileExists(export_dir + "\\" + sprite)) << pattern << " " << sprite;
    }
  }
  // A pattern that matches nothing is the file it names, and names no slot.
  const ProgramResult none = cli_.Run({"Balíček\\*.fli"});
  EXPECT_EQ(none.exit_code, 2);
  EXPECT_NE(none.err.find("Balíček\\*.fli: its name matches no slot"), std::string::npos)
      << none.err;
}

TEST_F(UnitPackWin32, PackThroughCzechFoldersByAWindowsPath) {
  ASSERT_TRUE(ForceDirectories(work_.Folder() + "Balíček\\skřet"));
  Flic("Balíček\\skřet\\Walk.flc", 8);
  Flic("Balíček\\Čaroděj\\útok\\Goblin_Attack2.flc", 16);
  const std::string out = work_.Folder() + "Výstup";
  const ProgramResult result =
      cli_.Run({"--pack", work_.Folder() + "Balíček\\", "--export", out, "--quiet", "--jobs", "2"});
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("Čaroděj\\útok   | file names | názvy souborů | 1     | 10 "),
            std::string::npos)
      << result.out;
  // Converts the same FLIC alone, by a relative path and with its slot given as an option, as the
  // reference for the pack's output.
  const ProgramResult single = cli_.Run({"--attack2", "Balíček\\Čaroděj\\útok\\Goblin_Attack2.flc",
                                         "--export", "Jednotka", "--quiet"});
  ASSERT_EQ(single.exit_code, 0) << single.err;
  // Slot 30 with 16 frames runs from 30_0.bmp to 34_1.bmp, so these are its first and last
  // sprites.
  for (const char* name : {"liste.txt", "30_0.bmp", "34_1.bmp"}) {
    const std::string packed = ReadFile(out + "\\Čaroděj\\útok\\" + name);
    // Two empty contents would compare equal, so the packed file must first prove to hold
    // something.
    EXPECT_FALSE(packed.empty()) << name;
    EXPECT_EQ(packed, ReadFile(work_.Folder() + "Jednotka\\" + name)) << name;
  }
  EXPECT_TRUE(FileExists(out + "\\skřet\\4_0.bmp"));
}

// A unit folder or its INI dropped on orlanvex-cli.exe arrives as its full
// path; the INI's backslashed paths find their files letter case aside, as
// Windows itself finds them.
TEST_F(UnitPackWin32, ADroppedUnitFolderOrIniConvertsItsUnit) {
  const std::string unit = work_.Folder() + "Balíček\\Lučištník";
  ASSERT_TRUE(ForceDirectories(unit + "\\Anims"));
  Flic("Balíček\\Lučištník\\LučištníkRun.flc", 8);
  Flic("Balíček\\Lučištník\\Anims\\Smrt.flc", 16);
  WriteWholeFile(unit + "\\LUČIŠTNÍK.INI",
                 "[Animations]\r\nRUN=lučištníkrun.FLC\r\nDEATH=anims\\SMRT.flc\r\n");
  for (const std::string& dropped : {unit, unit + "\\LUČIŠTNÍK.INI"}) {
    const std::string out = work_.Folder() + "Výstup";
    const ProgramResult result = cli_.Run({dropped, "--export", out, "--quiet"});
    ASSERT_EQ(result.exit_code, 0) << dropped << "\n" << result.out << result.err;
    EXPECT_NE(result.out.find("Die 1 / Umření: " + unit + "\\anims\\SMRT.flc (INI key DEATH"),
              std::string::npos)
        << result.out;
    for (const char* sprite : {"0_0.bmp", "5_0.bmp", "40_1.bmp"}) {  // in the unit's own folder
      EXPECT_TRUE(FileExists(out + "\\Lučištník\\" + sprite)) << dropped << " " << sprite;
    }
    fs::remove_all(ToFsPath(out));
  }
}

// A dropped folder that holds units, not a unit itself, converts as a pack.
TEST_F(UnitPackWin32, ADroppedFolderOfUnitsConvertsAsAPack) {
  ASSERT_TRUE(ForceDirectories(work_.Folder() + "Balíček\\skřet"));
  Flic("Balíček\\skřet\\Walk.flc", 8);
  Flic("Balíček\\Čaroděj\\útok\\Goblin_Attack2.flc", 16);
  // With no --export given, the sprites go to Export in the work folder.
  const ProgramResult result = cli_.Run({work_.Folder() + "Balíček", "--quiet"});
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  // Only skřet and Čaroděj\útok count as units; Čaroděj, which merely holds a folder, does not.
  EXPECT_NE(result.out.find("2 of 2 units done"), std::string::npos) << result.out;
  EXPECT_TRUE(FileExists(work_.Folder() + "Export\\skřet\\0_0.bmp"));
  EXPECT_TRUE(FileExists(work_.Folder() + "Export\\Čaroděj\\útok\\30_0.bmp"));
}

}  // namespace
}  // namespace orlanvex::test
