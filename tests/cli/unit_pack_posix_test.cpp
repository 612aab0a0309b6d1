// orlanvex-cli --pack over a pack as modders keep them: nested unit folders,
// names with prefixes and aliases, a file that fits no slot, two files for
// one slot, a broken FLIC. Every unit must get exactly the files a run over
// its files alone writes, whatever the number of workers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/cli_runner.h"
#include "support/file_bytes.h"
#include "support/flic_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/window_pack.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

// The same files with the same bytes; a difference is named by its file.
void ExpectSameFiles(const std::map<std::string, std::string>& actual,
                     const std::map<std::string, std::string>& expected, const std::string& label) {
  ASSERT_EQ(Names(actual), Names(expected)) << label;
  for (const auto& [name, bytes] : expected) {
    EXPECT_TRUE(actual.at(name) == bytes) << label << ": " << name << " differs";
  }
}

class UnitPack : public testing::Test {
 protected:
  void SetUp() override {
    cli_.SetWorkFolder(work_.Folder());
    pack_ = work_.Folder() + "pack";
    Flic("goblin/ArcherWalk.flc", 16);
    Flic("goblin/Death.FLC", 24);
    Flic("goblin/readme.flc", 8);  // fits no slot: skipped
    Flic("orc/elite/Goblin_Attack2.fli", 8);
    Flic("orc/elite/idle.flc", 20);  // not a multiple of 8: a warning
    Flic("orc/walk.flc", 8);
    Flic("orc/orc-walk.flc", 8);  // a second file for Walk: orc fails alone
    Flic("broken/run.flc", 16);
    WriteWholeFile(pack_ + "/broken/walk.flc", "no FLIC at all");
    Flic("Die2.flc", 8);  // the pack folder itself is a unit too
  }

  void Flic(const std::string& relative, int frames) {
    WritePackFlic(pack_, relative, frames, 40, 30);
  }

  // The unit's files converted by a run of their own, into export.
  void SingleRun(const std::vector<std::string>& slots_and_files, const std::string& export_dir) {
    std::vector<std::string> arguments = slots_and_files;
    arguments.insert(arguments.end(), {"--export", export_dir, "--jobs", "1", "--quiet"});
    const ProgramResult result = cli_.Run(arguments);
    ASSERT_LE(result.exit_code, 1) << result.err;
  }

  TempDir work_;
  CliRunner cli_;
  std::string pack_;
};

TEST_F(UnitPack, EachUnitGetsWhatItsOwnRunWrites) {
  SingleRun({"--walk", pack_ + "/goblin/ArcherWalk.flc", "--die1", pack_ + "/goblin/Death.FLC"},
            "Single/goblin");
  SingleRun({"--attack2", pack_ + "/orc/elite/Goblin_Attack2.fli", "--idle1",
             pack_ + "/orc/elite/idle.flc"},
            "Single/orc/elite");
  SingleRun({"--walk", pack_ + "/broken/walk.flc", "--run", pack_ + "/broken/run.flc"},
            "Single/broken");
  SingleRun({"--die2", pack_ + "/Die2.flc"}, "Single");
  const std::map<std::string, std::string> expected = FolderContents(work_.Folder() + "Single");
  ASSERT_EQ(expected.count("goblin/40_2.bmp"), 1u);
  ASSERT_EQ(expected.count("orc/elite/liste.txt"), 1u);

  for (const char* jobs : {"1", "2", "5"}) {
    const std::string export_dir = std::string("Pack") + jobs;
    const ProgramResult result =
        cli_.Run({"--pack", "pack", "--export", export_dir, "--jobs", jobs});
    EXPECT_EQ(result.exit_code, 1) << result.out << result.err;  // broken and orc failed
    ExpectSameFiles(FolderContents(work_.Folder() + export_dir), expected,
                    std::string(jobs) + " jobs");
    EXPECT_NE(result.out.find("pack/goblin/readme.flc: its name fits no slot; skipped"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("pack/orc/orc-walk.flc, pack/orc/walk.flc: all named for the "
                              "slot walk, which takes one file"),
              std::string::npos);
    EXPECT_NE(
        result.out.find(
            "\nunit           | slots from                 | slots | sprites | warnings | result\n"
            ".              | file names | názvy souborů | 1     | 5       | 0        | done | "
            "hotovo\n"
            "broken         | file names | názvy souborů | 2     | 10      | 0        | failed or "
            "empty slot | "
            "chybná nebo prázdná animace\n"
            "goblin         | file names | názvy souborů | 2     | 25      | 1        | done | "
            "hotovo\n"
            "orc            | file names | názvy souborů | 0     | 0       | 0        | failed | "
            "chyba\n"
            "orc/elite      | file names | názvy souborů | 2     | 15      | 1        | done | "
            "hotovo\n"
            "total | celkem |                            | 7     | 55      | 2        | 3 of 5 "
            "units done | "
            "hotovo 3 z 5 jednotek\n"),
        std::string::npos)
        << result.out;
  }
}

TEST_F(UnitPack, ReportNamesEveryUnitSlotAndProblem) {
  const ProgramResult result = cli_.Run({"--pack", pack_, "--report", "report.json", "--quiet"});
  ASSERT_EQ(result.exit_code, 1) << result.err;
  const auto report = nlohmann::json::parse(ReadFile(work_.Folder() + "report.json"));
  EXPECT_EQ(report["sprites_written"], 55);
  EXPECT_EQ(report["interrupted"], false);
  const auto& units = report["units"];
  ASSERT_EQ(units.size(), 5u);
  const auto& goblin = units[2];
  EXPECT_EQ(goblin["unit"], "goblin");
  EXPECT_EQ(goblin["export_folder"], FromFsPath(ToFsPath(work_.Folder() + "Export/goblin")));
  EXPECT_EQ(goblin["result"], "done");
  EXPECT_EQ(goblin["slots"][1]["slot"], "die1");
  EXPECT_EQ(goblin["slots"][1]["file"], pack_ + "/goblin/Death.FLC");
  EXPECT_EQ(goblin["slots"][1]["sprites"], 15);
  EXPECT_EQ(goblin["skipped_files"][0], pack_ + "/goblin/readme.flc");
  EXPECT_EQ(units[1]["result"], "slot_failed");
  EXPECT_EQ(units[1]["slots"][0]["converted"], false);
  EXPECT_EQ(units[3]["result"], "failed");
  EXPECT_EQ(units[3]["errors"].size(), 1u);
  EXPECT_EQ(units[4]["warnings"].size(), 1u);  // idle.flc's 20 frames
}

// A sprite one unit cannot write (a folder stands where its first sprite
// goes) fails that unit alone, with the error naming the file; the other
// units convert as before, whatever the number of workers. The failed unit
// keeps nothing of what it wrote.
TEST_F(UnitPack, ASpriteThatCannotBeWrittenFailsItsUnitAlone) {
  for (const char* jobs : {"1", "3"}) {
    const std::string export_dir = std::string("Blocked") + jobs;
    const std::string blocked = work_.Folder() + export_dir + "/goblin/0_0.bmp";
    ASSERT_TRUE(ForceDirectories(blocked));
    const ProgramResult result =
        cli_.Run({"--pack", "pack", "--export", export_dir, "--jobs", jobs});
    EXPECT_EQ(result.exit_code, 1) << result.out << result.err;
    EXPECT_NE(result.out.find("\nCannot write file | Nelze zapsat soubor " + blocked +
                              ": Is a directory | Je to složka\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(
        result.out.find(
            "\nunit           | slots from                 | slots | sprites | warnings | result\n"
            ".              | file names | názvy souborů | 1     | 5       | 0        | done | "
            "hotovo\n"
            "broken         | file names | názvy souborů | 2     | 10      | 0        | failed or "
            "empty slot | "
            "chybná nebo prázdná animace\n"
            "goblin         | file names | názvy souborů | 2     | 0       | 1        | failed | "
            "chyba\n"
            "orc            | file names | názvy souborů | 0     | 0       | 0        | failed | "
            "chyba\n"
            "orc/elite      | file names | názvy souborů | 2     | 15      | 1        | done | "
            "hotovo\n"
            "total | celkem |                            | 7     | 30      | 2        | 2 of 5 "
            "units done | "
            "hotovo 2 z 5 jednotek\n"),
        std::string::npos)
        << jobs << " jobs:\n"
        << result.out;
    std::vector<std::string> goblin;
    for (const auto& entry :
         std::filesystem::directory_iterator(work_.Folder() + export_dir + "/goblin")) {
      goblin.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(goblin, std::vector<std::string>{"0_0.bmp"}) << jobs << " jobs";
    for (const char* done : {"/liste.txt", "/orc/elite/liste.txt", "/broken/liste.txt"}) {
      EXPECT_TRUE(FileExists(work_.Folder() + export_dir + done)) << jobs << " jobs: " << done;
    }
  }
}

// What the pack can only refuse as a whole.
TEST_F(UnitPack, UsageErrors) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--pack", "missing"}, "missing: no such folder | takový adresář není"},
      {{"--pack", "pack/broken/walk.flc"},
       "pack/broken/walk.flc: no such folder | takový adresář není"},
      {{"--pack", "."}, ""},  // the pack is under the current folder: fine
      {{"--pack", "pack", "--walk", "pack/orc/walk.flc"},
       "--pack takes its files from its folders; give no slot files with it"},
      {{"--pack", "pack", "--jobs", "0"}, "--jobs"},
  };
  for (const auto& [arguments, message] : cases) {
    const ProgramResult result = cli_.Run(arguments);
    if (message.empty()) {
      EXPECT_EQ(result.exit_code, 1) << result.err;
      continue;
    }
    EXPECT_EQ(result.exit_code, 2) << message;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  }
  fs::create_directories(ToFsPath(work_.Folder() + "empty/sub"));
  const ProgramResult empty = cli_.Run({"--pack", "empty"});
  EXPECT_EQ(empty.exit_code, 2);
  EXPECT_EQ(empty.err, "orlanvex-cli: empty: no folder under it holds .flc or .fli files\n");
}

// On a terminal one bar runs over the whole pack with the unit being
// finished; --quiet and a pipe get none.
TEST_F(UnitPack, ProgressBarOnATerminalOnly) {
  if (!fs::exists("/usr/bin/script")) GTEST_SKIP() << "no script(1) to lend a terminal";
  const std::string cli = ORLANVEX_CLI_PATH;
  const auto on_terminal = [this, &cli](const std::string& options) {
    return RunProgram(
        {"/usr/bin/script", "-qec", cli + " --pack pack --jobs 2" + options, "/dev/null"},
        {std::nullopt, work_.Folder()});
  };
  const ProgramResult shown = on_terminal("");
  EXPECT_NE(shown.out.find("] 100 % orc/elite"), std::string::npos) << shown.out;
  EXPECT_EQ(on_terminal(" --quiet").out.find("] "), std::string::npos);
  EXPECT_EQ(cli_.Run({"--pack", "pack"}).err.find("] "), std::string::npos);
}

// Ctrl+C while every worker waits for its converter: all of them stop, each
// unit keeps the liste.txt it had and gains no file, and no converter or
// temporary file is left.
// The converters are this test's own, known by the process ids they leave.
TEST_F(UnitPack, InterruptStopsEveryWorker) {
  TempDir bin, tmp;
  const std::string pids = work_.Folder() + "converter.pids";
  WriteWholeFile(bin.Folder() + "ffmpeg",
                 "#!/bin/sh\necho started\necho $$ >>'" + pids + "'\nexec sleep 619\n");
  fs::permissions(ToFsPath(bin.Folder() + "ffmpeg"), fs::perms::owner_all);
  const std::vector<std::string> units = {"goblin", "orc/elite", "broken"};
  for (const std::string& unit : units) {
    fs::create_directories(ToFsPath(work_.Folder() + "Export/" + unit));
    WriteWholeFile(work_.Folder() + "Export/" + unit + "/liste.txt", "earlier " + unit);
  }
  const std::vector<std::string> env = {"PATH=" + bin.Folder() + ":/usr/bin:/bin",
                                        "TMPDIR=" + tmp.path().string()};
  // Up to 10 s for the three workers' converters to start, then the interrupt.
  const std::string script =
      "\"$0\" --pack pack --converter ffmpeg --jobs 3 & pid=$!; "
      "for i in $(seq 200); do [ \"$(cat \"$1\" 2>/dev/null | wc -l)\" -ge 3 ] && break; "
      "sleep 0.05; done; kill -INT $pid; "
      "for i in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done; "
      "kill -KILL $pid 2>/dev/null; wait $pid; echo $?";  // 137: it did not stop
  const ProgramResult result = cli_.RunInShell(script, {pids}, {env, work_.Folder()});
  EXPECT_TRUE(result.out.ends_with("\n130\n")) << result.out << result.err;
  EXPECT_NE(result.out.find("not converted | nepřevedeno"), std::string::npos);
  for (const std::string& unit : units) {
    EXPECT_EQ(ReadFile(work_.Folder() + "Export/" + unit + "/liste.txt"), "earlier " + unit);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(work_.Folder() + "Export/" + unit)) {
      if (!entry.is_directory()) left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"liste.txt"}) << unit << ": nothing half-written";
    EXPECT_FALSE(fs::exists(work_.Folder() + "Export/" + unit + "/~orlanvex-unfinished"));
  }
  EXPECT_TRUE(fs::is_empty(tmp.path()));
  std::istringstream started(ReadFile(pids));
  int converters = 0;
  for (pid_t converter = 0; started >> converter; ++converters) {
    errno = 0;
    EXPECT_EQ(kill(converter, 0), -1) << "converter " << converter << " is left running";
    EXPECT_EQ(errno, ESRCH);
  }
  EXPECT_EQ(converters, 3);
}

// Ctrl+C once the units around a hung one are converted: the unit done
// before it keeps its files, while the one after it, whose sprites the
// workers had already written aside, is left exactly as it was.
TEST(UnitPackInterrupt, UnitsNotFinishedKeepNothingOfTheRun) {
  TempDir work, bin, tmp;
  const std::string pack = work.Folder() + "pack/";
  const std::string started = work.Folder() + "converter.started";
  WriteWholeFile(bin.Folder() + "ffmpeg",
                 "#!/bin/sh\necho $$ >'" + started + "'\nexec sleep 619\n");
  fs::permissions(ToFsPath(bin.Folder() + "ffmpeg"), fs::perms::owner_all);
  for (const char* unit : {"a", "c"}) {
    fs::create_directories(ToFsPath(pack + unit));
    WriteFlicFile(pack + unit + "/walk.flc", UnitFlic(40, 30, 16));
  }
  fs::create_directories(ToFsPath(pack + "b"));
  WriteBytes(pack + "b/walk.flc", Depth16Flic(16, 8, 16));  // for ffmpeg alone
  fs::create_directories(ToFsPath(work.Folder() + "Export/c"));
  WriteWholeFile(work.Folder() + "Export/c/liste.txt", "earlier");
  WriteWholeFile(work.Folder() + "Export/c/0_0.bmp", "earlier sprite");
  const auto before = FolderContents(work.Folder() + "Export/c");
  // c's slot is done long before the half second is over; b's never ends.
  const std::string script =
      "\"$0\" --pack pack --jobs 3 & pid=$!; "
      "for i in $(seq 200); do [ -s \"$1\" ] && break; sleep 0.05; done; sleep 0.5; "
      "kill -INT $pid; "
      "for i in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done; "
      "kill -KILL $pid 2>/dev/null; kill -KILL $(cat \"$1\") 2>/dev/null; wait $pid; echo $?";
  CliRunner cli;
  const ProgramResult result =
      cli.RunInShell(script, {started},
                     {std::vector<std::string>{"PATH=" + bin.Folder() + ":/usr/bin:/bin",
                                               "TMPDIR=" + tmp.path().string()},
                      work.Folder()});
  EXPECT_TRUE(result.out.ends_with("\n130\n")) << result.out << result.err;
  EXPECT_EQ(FolderContents(work.Folder() + "Export/c"), before) << result.out;
  EXPECT_EQ(FolderContents(work.Folder() + "Export/b").size(), 0u);
  EXPECT_EQ(FolderContents(work.Folder() + "Export/a").size(), 11u) << "ten sprites, liste.txt";
}

}  // namespace
}  // namespace orlanvex::test
