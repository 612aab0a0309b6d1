// orlanvex-cli as a new user meets it, through the real converter: a closed
// output, files named for their slots, stale sprites, short animations, the
// closing summary, the temporary and export folders, and what errors name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/cli_fixture.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/mounts.h"
#include "support/own_processes.h"
#include "support/run_program.h"
#include "support/summary_line.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

// The sprite names a slot of frame_count frames writes, and liste.txt.
std::set<std::string> SpriteNames(int anim_number, int frame_count) {
  std::set<std::string> names;
  for (int sprite = anim_number; sprite < anim_number + 5; ++sprite) {
    for (int n = 0; n < frame_count / 8; ++n) {
      names.insert(std::to_string(sprite) + "_" + std::to_string(n) + ".bmp");
    }
  }
  return names;
}

// The real converter first on PATH, unless a test puts a stand-in before it.
class CommandLine : public CliFixture {
 protected:
  void SetUp() override { cli_.SetEnvironment(Environment()); }

  std::string Flic(const std::string& name, int frame_count) {
    return CliFixture::Flic(name, UnitFlic(40, 30, frame_count));
  }
};

// Output closed after its first line: the run goes on to its end, writes
// everything, ends with 0 and leaves no converter and no temporary folder.
TEST_F(CommandLine, ClosedOutputStopsNothing) {
  const std::string walk = Flic("walk.flc", 16);
  // The stand-in waits until head has gone, so every later line meets a closed pipe.
  const std::string pids = work_ + "converter.pids";
  const std::vector<std::string> env =
      Environment("#!/bin/sh\n" + RecordOwnPidLine(pids) + "sleep 1\nexec " +
                  std::string(kRealConverter) + " \"$@\"\n");
  const std::string script =
      "{ \"$0\" --walk \"$1\" --converter ffmpeg; echo \"status $?\" >&2; } | head -1";
  const ProgramResult result = cli_.RunInShell(script, {walk}, {env, work_});
  EXPECT_EQ(result.out, "Converting ... | Převádim ...\n");
  EXPECT_EQ(result.err, "status 0\n");
  std::set<std::string> expected = SpriteNames(0, 16);
  expected.insert("liste.txt");
  EXPECT_EQ(EntryNames(work_ + "Export"), expected);
  EXPECT_TRUE(fs::is_empty(tmp_.path()));
  const std::vector<int> converters = RecordedPids(pids);
  ASSERT_FALSE(converters.empty()) << "the stand-in never ran";
  EXPECT_TRUE(StillRunning(converters).empty());
}

// Files named for their slots fill them as the options would, letter case
// aside, in any order.
TEST_F(CommandLine, FilesNamedForTheirSlots) {
  fs::create_directories(ToFsPath(inputs_ + "goblin"));
  const std::string walk = Flic("goblin/Walk.FLC", 16);
  const std::string die2 = Flic("goblin/die2.flc", 8);
  const ProgramResult by_option =
      cli_.Run({"--walk", walk, "--die2", die2, "--export", "Options", "--quiet"});
  const ProgramResult by_name = cli_.Run({die2, walk, "--export", "Named", "--quiet"});
  ASSERT_EQ(by_option.exit_code, 0) << by_option.err;
  ASSERT_EQ(by_name.exit_code, 0) << by_name.err;
  std::set<std::string> expected = SpriteNames(0, 16);
  expected.merge(SpriteNames(60, 8));
  expected.insert("liste.txt");
  EXPECT_EQ(EntryNames(work_ + "Named"), expected);
  for (const std::string& name : expected) {
    EXPECT_EQ(ReadFile(work_ + "Named/" + name), ReadFile(work_ + "Options/" + name)) << name;
  }
}

// A later run of fewer slots and frames into the same folder: without
// --clean one line counts what it left; with it exactly the sprite names it
// did not write go, and nothing else.
TEST_F(CommandLine, CleanRemovesOnlyStaleSprites) {
  ASSERT_EQ(
      cli_.Run({"--walk", Flic("walk.flc", 16), "--run", Flic("run.flc", 8), "--quiet"}).exit_code,
      0);
  const std::vector<std::string> others = {"05_0.bmp", "notes.bmp", "0_0.BMP", "readme.txt"};
  for (const std::string& name : others) WriteWholeFile(work_ + "Export/" + name, "mine");
  const std::string shorter = Flic("walk8.flc", 8);
  const std::string folder = work_ + "Export";

  // 5 sprites of the run slot and the second frame of the five walk sprites.
  const ProgramResult kept = cli_.Run({"--walk", shorter, "--quiet"});
  EXPECT_EQ(kept.exit_code, 0) << kept.err;
  EXPECT_TRUE(kept.out.ends_with(
      "Stale sprites left from an earlier run: 10 (--clean removes them) | Zbylé staré sprity z "
      "dřívějšího běhu: 10 (--clean je odstraní)\n" +
      SummaryLine(5, folder)))
      << kept.out;
  EXPECT_EQ(EntryNames(folder).size(), 5u + 10u + 1u + others.size());

  const ProgramResult cleaned = cli_.Run({"--walk", shorter, "--quiet", "--clean"});
  EXPECT_EQ(cleaned.exit_code, 0) << cleaned.err;
  EXPECT_TRUE(cleaned.out.ends_with("Stale sprites removed: 10 | Odstraněné staré sprity: 10\n" +
                                    SummaryLine(5, folder)))
      << cleaned.out;
  std::set<std::string> expected = SpriteNames(0, 8);
  expected.insert("liste.txt");
  expected.insert(others.begin(), others.end());
  EXPECT_EQ(EntryNames(folder), expected);
}

// Frames that fill no direction block are named in a warning; a slot that
// gives no sprite at all makes the exit status 1.
TEST_F(CommandLine, ShortAnimationsAreNamedInAWarning) {
  struct Case {
    int frames;
    int exit_code;
    std::string warning;  // after "orlanvex-cli: <file>: "
  };
  const Case cases[] = {
      {16, 0, ""},
      {12, 0,
       "12 frames, not a multiple of 8: the last 4 left out | {file}: snímků 12, není násobek "
       "8: vynechány poslední 4"},
      {5, 1,
       "5 frames, fewer than 8: no sprite written | {file}: snímků 5, méně než 8: žádný sprite "
       "nezapsán"},
  };
  for (const Case& c : cases) {
    const std::string file = Flic("walk" + std::to_string(c.frames) + ".flc", c.frames);
    const std::string export_name = "Export" + std::to_string(c.frames);
    const ProgramResult result = cli_.Run({"--walk", file, "--export", export_name, "--quiet"});
    EXPECT_EQ(result.exit_code, c.exit_code) << c.frames;
    std::string warning = c.warning;
    if (const std::size_t at = warning.find("{file}"); at != std::string::npos) {
      warning.replace(at, 6, file);
    }
    EXPECT_EQ(result.err, warning.empty() ? "" : "orlanvex-cli: " + file + ": " + warning + "\n")
        << c.frames;
    EXPECT_TRUE(result.out.ends_with(SummaryLine(5 * (c.frames / 8), work_ + export_name)))
        << result.out;
  }
  // A good slot beside one that gives nothing still ends with 1.
  const ProgramResult mixed =
      cli_.Run({"--walk", Flic("walk.flc", 16), "--run", Flic("run.flc", 7)});
  EXPECT_EQ(mixed.exit_code, 1);
  EXPECT_TRUE(mixed.out.ends_with(SummaryLine(10, work_ + "Export"))) << mixed.out;
}

// "x/" is the folder "x", with the GIF copies beside it in "x_GIF"; the
// summary names the folder by its full path, "." and ".." taken out.
TEST_F(CommandLine, ExportNamesEndingInASeparator) {
  const std::string walk = Flic("walk.flc", 8);
  const std::pair<std::string, std::string> cases[] = {
      {"x/", "x"}, {"y//", "y"}, {"./a/../z/", "z"}};
  for (const auto& [name, folder] : cases) {
    const ProgramResult result = cli_.Run({"--walk", walk, "--export", name, "--gif", "--quiet"});
    EXPECT_EQ(result.exit_code, 0) << name << result.err;
    EXPECT_TRUE(result.out.ends_with(SummaryLine(5, work_ + folder))) << result.out;
    EXPECT_TRUE(fs::exists(ToFsPath(work_ + folder + "_GIF/walk.gif"))) << name;
    EXPECT_FALSE(fs::exists(ToFsPath(work_ + folder + "/_GIF"))) << name;
  }
}

// An empty TMPDIR means /tmp; one that cannot be used is named, and the run
// writes nothing.
TEST_F(CommandLine, TemporaryFolderFromTmpdir) {
  const std::string walk = Flic("walk.flc", 8);
  const ProgramResult empty = cli_.Run(
      {"--walk", walk, "--quiet"}, {std::vector<std::string>{"PATH=/usr/bin:/bin", "TMPDIR="}, ""});
  EXPECT_EQ(empty.exit_code, 0) << empty.err;

  // Only ffmpeg's path needs the temporary folder: a built-in run goes on
  // without one, an ffmpeg run stops before any work.
  const std::string nowhere = base_.Folder() + "no/such/folder";
  const std::vector<std::string> unusable = {"PATH=/usr/bin:/bin", "TMPDIR=" + nowhere};
  const ProgramResult builtin = cli_.Run({"--walk", walk, "--export", "Builtin"}, {unusable, ""});
  EXPECT_EQ(builtin.exit_code, 0) << builtin.err;
  EXPECT_TRUE(fs::exists(ToFsPath(work_ + "Builtin/liste.txt")));

  const ProgramResult ffmpeg =
      cli_.Run({"--walk", walk, "--export", "Ffmpeg", "--converter", "ffmpeg"}, {unusable, ""});
  EXPECT_EQ(ffmpeg.exit_code, 3);
  EXPECT_EQ(
      ffmpeg.err,
      "orlanvex-cli: Cannot create a temporary folder in | Nelze vytvořit dočasný adresář v " +
          nowhere + " (TMPDIR): No such file or directory | Soubor nebo složka neexistuje\n");
  EXPECT_EQ(ffmpeg.out, "");
  EXPECT_FALSE(fs::exists(ToFsPath(work_ + "Ffmpeg")));
}

// TMPDIR on the converter's path, the one that needs a temporary folder:
// unset or empty means /tmp, a relative or separator-ended folder is used
// as given; a folder that cannot hold ours is named with the reason, and
// the run writes nothing. Nothing is left in any of them.
TEST_F(CommandLine, TmpdirOnTheConverterPath) {
  const std::string walk = Flic("walk.flc", 8);
  const std::string file = base_.Folder() + "a_file";
  WriteWholeFile(file, "mine");
  fs::create_directories(ToFsPath(work_ + "relative"));
  const ReadOnlyFolder read_only(tmp_.Folder());
  // ffmpeg names no file at its log level: a stand-in says where the GIF goes, then runs it.
  const std::string says_gif = std::string("#!/bin/sh\nfor a; do gif=$a; done\n") +
                               "echo \"GIF: $gif\"\nexec " + kRealConverter + " \"$@\"\n";
  const std::string path = Environment(says_gif)[0];
  TempDir trailing;
  struct Case {
    const char* name;
    std::optional<std::string> tmpdir;  // nothing: unset
    std::string used;                   // where temp.gif's folder is made; empty: nowhere
    std::string reason;                 // why not, when nowhere
  };
  const Case cases[] = {
      {"unset", std::nullopt, "/tmp/", ""},
      {"empty", "", "/tmp/", ""},
      {"relative", "relative", "relative/", ""},
      {"separator at the end", trailing.Folder(), trailing.Folder(), ""},
      {"missing", base_.Folder() + "no/such", "",
       "No such file or directory | Soubor nebo složka neexistuje"},
      {"a file", file, "", "Not a directory | Není to složka"},
      {"read-only", tmp_.Folder(), "", read_only.Refusal()},
  };
  for (const Case& c : cases) {
    if (c.used.empty() && c.reason.empty()) continue;  // read-only: root without a mount
    SCOPED_TRACE(c.name);
    std::vector<std::string> env = {path, "LC_ALL=C.UTF-8"};
    if (c.tmpdir) env.push_back("TMPDIR=" + *c.tmpdir);
    const std::string export_name = std::string("Export ") + c.name;
    const ProgramResult result =
        cli_.Run({"--walk", walk, "--export", export_name, "--converter", "ffmpeg"}, {env, ""});
    if (!c.used.empty()) {
      EXPECT_EQ(result.exit_code, 0) << result.err;
      EXPECT_TRUE(result.out.ends_with(SummaryLine(5, work_ + export_name))) << result.out;
      EXPECT_NE(result.out.find("GIF: " + c.used + "orlanvex-"), std::string::npos) << result.out;
      if (c.used != "/tmp/") {
        const std::string folder = c.used.front() == '/' ? c.used : work_ + c.used;
        EXPECT_TRUE(fs::is_empty(ToFsPath(folder))) << folder;
      }
    } else {
      EXPECT_EQ(result.exit_code, 3);
      EXPECT_EQ(
          result.err,
          "orlanvex-cli: Cannot create a temporary folder in | Nelze vytvořit dočasný adresář v " +
              *c.tmpdir + " (TMPDIR): " + c.reason + "\n");
      EXPECT_FALSE(fs::exists(ToFsPath(work_ + export_name)));
    }
  }
}

// PATH for the converter: unset, empty, or naming only the current folder
// (where an ffmpeg lies that must not run), the converter is not found and
// the run does nothing; the built-in converter needs no PATH at all.
TEST_F(CommandLine, PathUnsetEmptyOrRelative) {
  const std::string walk = Flic("walk.flc", 8);
  WriteWholeFile(work_ + "ffmpeg", "#!/bin/sh\ntouch ran\n");
  chmod((work_ + "ffmpeg").c_str(), 0755);
  const std::optional<std::string> cases[] = {std::nullopt, "", ".", ":"};
  for (const std::optional<std::string>& path : cases) {
    SCOPED_TRACE(path.value_or("(unset)"));
    std::vector<std::string> env = {"LC_ALL=C.UTF-8", "TMPDIR=" + tmp_.path().string()};
    if (path) env.push_back("PATH=" + *path);
    const ProgramResult ffmpeg =
        cli_.Run({"--walk", walk, "--export", "Ffmpeg", "--converter", "ffmpeg"}, {env, ""});
    EXPECT_EQ(ffmpeg.exit_code, 1);
    EXPECT_NE(ffmpeg.out.find("File ffmpeg not found !!! | Soubor ffmpeg nenalezen !!!"),
              std::string::npos)
        << ffmpeg.out;
    EXPECT_FALSE(fs::exists(ToFsPath(work_ + "ran")));
    EXPECT_FALSE(fs::exists(ToFsPath(work_ + "Ffmpeg")));
    const ProgramResult builtin = cli_.Run(
        {"--walk", walk, "--export", "Builtin", "--converter", "builtin", "--quiet"}, {env, ""});
    EXPECT_EQ(builtin.exit_code, 0) << builtin.err;
    EXPECT_TRUE(builtin.out.ends_with(SummaryLine(5, work_ + "Builtin"))) << builtin.out;
  }
}

// A temporary GIF the reader refuses is reported by the FLIC file it was
// made from (the temporary path means nothing once the run has ended), and
// fails that slot alone: the next slot is converted, the run ends with 1.
TEST_F(CommandLine, GifErrorsNameTheSlotsFlicFileAndFailItsSlotAlone) {
  const std::string walk = Flic("walk.flc", 8);
  const std::string run = Flic("run.flc", 8);
  const std::vector<std::string> env = Environment(
      "#!/bin/sh\nfor last; do :; done\n"
      "case \"$*\" in *walk.flc*) echo 'not a GIF' > \"$last\";; *) exec /usr/bin/ffmpeg \"$@\";; "
      "esac\n");
  const ProgramResult result =
      cli_.Run({"--walk", walk, "--run", run, "--quiet", "--converter", "ffmpeg"}, {env, ""});
  EXPECT_EQ(result.exit_code, 1) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_NE(result.out.find(walk + ": Invalid GIF signature\nFile error after conversion into GIF"),
            std::string::npos)
      << result.out;
  EXPECT_TRUE(fs::exists(ToFsPath(work_ + "Export/5_0.bmp"))) << result.out;
  EXPECT_TRUE(fs::is_empty(tmp_.path()));
}

}  // namespace
}  // namespace orlanvex::test
