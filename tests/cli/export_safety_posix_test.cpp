// What a run into an export folder may touch, as a user meets it with whole
// orlanvex-cli processes: a second run into the same export ends at once
// and writes nothing, a pack that ships its own export folder with links in
// it reaches nothing through them, and what a killed run left is put right
// by the next run into that export before anything else.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/cli_runner.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"
#include "support/window_pack.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

class ExportSafety : public testing::Test {
 protected:
  void SetUp() override { cli_.SetWorkFolder(work_.Folder()); }

  void Flic(const std::string& relative, int frames) {
    WritePackFlic(work_.Folder(), relative, frames, 40, 30);
  }
  std::string At(const std::string& relative) const { return work_.Folder() + relative; }
  void Plant(const std::string& relative, const std::string& bytes) {
    fs::create_directories(ToFsPath(At(relative)).parent_path());
    WriteWholeFile(At(relative), bytes);
  }

  TempDir work_;
  CliRunner cli_;
};

// The first run waits in its converter, this test's own, known by the file it
// writes; the second meets the lock. Then the first is killed, and its lock
// goes with it: a third run converts.
TEST_F(ExportSafety, ASecondRunIntoTheSameExportEndsAtOnceWritingNothing) {
  TempDir bin, tmp;
  const std::string started = At("started");
  WriteWholeFile(bin.Folder() + "ffmpeg",
                 "#!/bin/sh\necho $$ >>'" + started + "'\nexec sleep 617\n");
  fs::permissions(ToFsPath(bin.Folder() + "ffmpeg"), fs::perms::owner_all);
  Flic("first/walk.flc", 8);
  Flic("second/walk.flc", 8);
  // Up to 10 s for the first run's converter to start.
  const std::string script =
      "\"$0\" --pack first --converter ffmpeg --quiet >/dev/null 2>&1 & pid=$!; "
      "for i in $(seq 200); do [ -s \"$1\" ] && break; sleep 0.05; done; "
      "\"$0\" --pack second --converter builtin --quiet; echo \"second: $?\"; "
      "kill -KILL $pid $(cat \"$1\"); wait $pid; "
      "\"$0\" --pack second --converter builtin --quiet >/dev/null; echo \"third: $?\"";
  const ProgramResult result =
      cli_.RunInShell(script, {started},
                      {std::vector<std::string>{"PATH=" + bin.Folder() + ":/usr/bin:/bin",
                                                "TMPDIR=" + tmp.path().string()},
                       work_.Folder()});
  EXPECT_NE(result.out.find("second: 3\n"), std::string::npos) << result.out << result.err;
  EXPECT_NE(result.err.find("Cannot write into folder | Nelze zapisovat do adresáře " +
                            At("Export") + ": another Orlanvex run is writing here"),
            std::string::npos)
      << result.err;
  EXPECT_TRUE(result.out.ends_with("third: 0\n")) << result.out << result.err;
  const std::set<std::string> one_unit = {"liste.txt", "0_0.bmp", "1_0.bmp",
                                          "2_0.bmp",   "3_0.bmp", "4_0.bmp"};
  EXPECT_EQ(EntryNames(At("Export")), one_unit)
      << "the killed first run left nothing, the third wrote its unit";
}

// A pack ships Export/ with a unit's folder linked elsewhere; run with the
// default export inside the pack and --clean, that unit fails naming the
// link, and nothing elsewhere is written or removed. The other unit converts.
TEST_F(ExportSafety, LinksInAShippedExportFolderLeadNowhere) {
  TempDir elsewhere;
  WriteWholeFile(elsewhere.Folder() + "9_0.bmp", "not the pack's");
  Flic("Mod/Orc/walk.flc", 8);
  Flic("Mod/Elf/walk.flc", 8);
  fs::create_directories(ToFsPath(At("Mod/Export")));
  fs::create_directory_symlink(elsewhere.path(), ToFsPath(At("Mod/Export/Orc")));
  cli_.SetWorkFolder(At("Mod"));
  const ProgramResult result = cli_.Run({"--pack", ".", "--clean", "--quiet"});
  EXPECT_EQ(result.exit_code, 1) << result.out << result.err;
  EXPECT_NE(result.out.find("Cannot write into folder | Nelze zapisovat do adresáře " +
                            At("Mod/Export/Orc") + ": it is a link"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(FolderContents(FromFsPath(elsewhere.path())),
            (std::map<std::string, std::string>{{"9_0.bmp", "not the pack's"}}));
  EXPECT_TRUE(FileExists(At("Mod/Export/Elf/liste.txt")));
}

// A killed run's staging folder, planted with an old sprite: the next run,
// of another unit, removes it before anything else, so that the sprite never
// ships beside a new liste.txt; a unit caught with its earlier folder set
// aside and its new one complete is moved in whole.
TEST_F(ExportSafety, TheNextRunPutsRightWhatAKilledRunLeft) {
  Flic("pack/orc/walk.flc", 8);
  Plant("Export/~orlanvex-new~orc/7_0.bmp", "old leftover");
  Plant("Export/~orlanvex-old~elf/liste.txt", "earlier elf");
  Plant("Export/~orlanvex-new~elf/liste.txt", "new elf");
  Plant("Export/~orlanvex-new~elf/0_0.bmp", "new elf sprite");
  const ProgramResult result = cli_.Run({"--pack", "pack", "--quiet"});
  EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_EQ(EntryNames(At("Export")), (std::set<std::string>{"elf", "orc"}));
  EXPECT_FALSE(FileExists(At("Export/orc/7_0.bmp")));
  EXPECT_EQ(FolderContents(At("Export/elf")),
            (std::map<std::string, std::string>{{"0_0.bmp", "new elf sprite"},
                                                {"liste.txt", "new elf"}}));
}

// An export root that cannot be made (a file stands there): the run stops
// before its first unit with exit status 3, and the report it was asked for
// is written all the same, saying why, every unit not converted.
TEST_F(ExportSafety, TheReportIsWrittenWhenTheExportRootCannotBeMade) {
  Flic("pack/orc/walk.flc", 8);
  WriteWholeFile(At("Taken"), "a file of the user's");
  const std::vector<std::vector<std::string>> runs = {{"--pack", "pack"},
                                                      {"--walk", At("pack/orc/walk.flc")}};
  for (std::vector<std::string> arguments : runs) {
    SCOPED_TRACE(arguments.front());
    fs::remove(ToFsPath(At("report.json")));
    arguments.insert(arguments.end(), {"--export", "Taken", "--report", "report.json"});
    const ProgramResult result = cli_.Run(arguments);
    EXPECT_EQ(result.exit_code, 3) << result.out << result.err;
    EXPECT_NE(result.err.find("Cannot create folder | Nelze vytvořit adresář " + At("Taken")),
              std::string::npos)
        << result.err;
    const nlohmann::json report = nlohmann::json::parse(ReadFile(At("report.json")));
    EXPECT_EQ(report["exit_status"], 3);
    EXPECT_NE(report["error"].get<std::string>().find(At("Taken")), std::string::npos);
    ASSERT_EQ(report["units"].size(), 1u);
    EXPECT_EQ(report["units"][0]["result"], "not_converted");
    EXPECT_EQ(ReadFile(At("Taken")), "a file of the user's");
  }
}

}  // namespace
}  // namespace orlanvex::test
