// Whatever files lie around, through orlanvex-cli and the real converter:
// every bad input gives a message naming the file and the reason, the exit
// status says how the run ended, and what earlier runs wrote stays as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "image/flic_format.h"
#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/cli_fixture.h"
#include "support/file_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"
#include "support/mounts.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileErrorLine =
    "File error after conversion into GIF | Chyba souboru po konverzi do GIFu\n";
constexpr const char* kErrorLine = "Error !!! | Chyba !!!\n";

// Every file under folder, by its path below it, with its bytes.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot(const std::string& folder) {
  Snapshot files;
  if (!fs::exists(ToFsPath(folder))) return files;
  for (const auto& entry : fs::recursive_directory_iterator(ToFsPath(folder))) {
    const std::string name = FromFsPath(fs::relative(entry.path(), ToFsPath(folder)));
    files[name] = entry.is_regular_file() ? ReadFile(FromFsPath(entry.path())) : "<folder>";
  }
  return files;
}

class BadInput : public CliFixture {
 protected:
  void SetUp() override { walk_ = Flic("walk.flc", UnitFlic(40, 30, 16)); }

  // A good run of the Walk slot into export_folder (relative to the work
  // folder), as a later run finds it.
  Snapshot EarlierRun(const std::string& export_folder) {
    const ProgramResult result = cli_.Run({"--walk", walk_, "--export", export_folder, "--quiet"});
    EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
    const Snapshot files =
        TakeSnapshot(ToFsPath(export_folder).is_absolute() ? export_folder : work_ + export_folder);
    EXPECT_EQ(files.size(), 11u);  // ten sprites and liste.txt
    return files;
  }

  std::string walk_;
};

// One bad file in the Eat slot beside a good Walk slot, into an export
// folder that an earlier run of the Walk slot filled: the bad slot writes
// nothing, so the folder ends byte for byte as it was.
struct BadFileCase {
  const char* name;
  std::function<std::string(const std::string& folder)> make;  // returns the path to give
  std::vector<std::string> message;  // parts of the line before the file-error line
  // Parts of the built-in converter's line; empty: the same as message.
  std::vector<std::string> builtin_message = {};
};

void PrintTo(const BadFileCase& c, std::ostream* out) {
  *out << c.name;
}

class BadFile : public BadInput, public testing::WithParamInterface<BadFileCase> {};

// The converter's path ends with the file-error line; the built-in one has
// no GIF to miss, its own line stands alone before the error line.
TEST_P(BadFile, NamesTheFileAndTheReasonAndLeavesEarlierFilesAlone) {
  const Snapshot before = EarlierRun("Export");
  const std::string bad = GetParam().make(inputs_);
  const Snapshot inputs_before = TakeSnapshot(inputs_);

  for (const std::string converter : {"ffmpeg", "builtin"}) {
    SCOPED_TRACE(converter);
    const ProgramResult result =
        cli_.Run({"--walk", walk_, "--eat", bad, "--quiet", "--converter", converter});
    EXPECT_EQ(result.exit_code, 1) << result.err;
    EXPECT_EQ(result.err, "");
    const bool builtin = converter == "builtin";
    const std::string closing = builtin ? kErrorLine : kFileErrorLine;
    const std::size_t closing_at = result.out.find(closing);
    ASSERT_NE(closing_at, std::string::npos) << result.out;
    if (builtin) {
      EXPECT_EQ(result.out.find(kFileErrorLine), std::string::npos);
    } else {
      EXPECT_EQ(result.out.find(kErrorLine), closing_at + closing.size());
    }
    const std::string reason = result.out.substr(0, closing_at);
    const auto& parts = builtin && !GetParam().builtin_message.empty() ? GetParam().builtin_message
                                                                       : GetParam().message;
    for (const std::string& part : parts) {
      EXPECT_NE(reason.find(part), std::string::npos) << "no \"" << part << "\" in\n" << reason;
    }
    EXPECT_EQ(reason.find("ffmpeg version"), std::string::npos) << "the banner is no reason";
    EXPECT_EQ(TakeSnapshot(work_ + "Export"), before);
    EXPECT_EQ(TakeSnapshot(inputs_), inputs_before);
  }
}

std::string Write(const std::string& path, const std::string& bytes) {
  WriteWholeFile(path, bytes);
  return path;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadFile,
    testing::Values(
        BadFileCase{"Empty",
                    [](const std::string& f) { return Write(f + "empty.flc", ""); },
                    {"empty.flc: the file is empty | soubor je prázdný"}},
        BadFileCase{"ShortTextNamedFlc",
                    [](const std::string& f) { return Write(f + "readme.flc", "Read me!\n"); },
                    {"readme.flc: too short for a FLIC file (9 bytes) | na soubor FLIC příliš "
                     "krátký (9 B)"}},
        BadFileCase{
            "LongTextNamedFlc",
            [](const std::string& f) {
              std::string text;
              for (int i = 0; i < 20; ++i) text += "Unit animations for the mod.\n";
              return Write(f + "notes.flc", text);
            },
            {"notes.flc: Invalid data found when processing input"},
            {"notes.flc: Not a FLIC file (no FLIC type at its start) | Není to soubor FLIC (na "
             "začátku nemá typ FLIC); try --converter ffmpeg | vestavěný převodník soubor "
             "nepřečte, zkuste --converter ffmpeg"}},
        BadFileCase{
            "TruncatedFlic",
            [](const std::string& f) {
              const std::vector<std::uint8_t> whole = EncodeFlic(UnitFlic(40, 30, 16));
              const std::string half(whole.begin(), whole.begin() + whole.size() / 2);
              return Write(f + "half.flc", half);
            },
            {"half.flc: the FLIC file is cut short (", " bytes) | soubor FLIC je neúplný"}}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

// Files that nothing could read are found before any work: one line each,
// exit 2, and the export folder and the temporary folder stay untouched.
TEST_F(BadInput, SlotFilesThatCannotBeReadAreFoundFirst) {
  const Snapshot before = EarlierRun("Export");
  const std::string folder = inputs_ + "folder.flc";
  fs::create_directories(ToFsPath(folder));
  std::vector<std::pair<std::string, std::string>> bad = {
      {"--eat", inputs_ + "missing.flc: No such file or directory | Soubor nebo složka neexistuje"},
      // The window's caption for the slot is a file name like any other here.
      {"--alert",
       "Eat / Jedení, dávání do pusy: No such file or directory | Soubor nebo složka neexistuje"},
      {"--die1", folder + ": a folder, not a FLIC file | složka, ne soubor FLIC"},
  };
  if (geteuid() != 0) {  // root reads any file
    const std::string locked = Write(inputs_ + "locked.flc", ReadFile(walk_));
    chmod(locked.c_str(), 0);
    bad.push_back({"--die2", locked + ": cannot be read, Permission denied | nelze přečíst"});
  }
  std::vector<std::string> arguments = {"--walk", walk_};
  std::string expected;
  for (const auto& [option, line] : bad) {
    arguments.push_back(option);
    arguments.push_back(line.substr(0, line.find(": ")));
    expected += "orlanvex-cli: " + line + "\n";
  }
  const ProgramResult result = cli_.Run(arguments, {Environment("#!/bin/sh\ntouch ran\n"), work_});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.err, expected);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(TakeSnapshot(work_ + "Export"), before);
  EXPECT_FALSE(fs::exists(ToFsPath(work_ + "ran"))) << "the converter ran";
  EXPECT_TRUE(fs::is_empty(tmp_.path()));
}

// A slot file reached through a link: a link to a FLIC file is that file
// on both converters; a link to a folder or to nothing is found before any
// work, like the folder or the missing file it stands for. A named pipe is
// refused unopened: opening it would wait for a writer that never comes.
TEST_F(BadInput, SlotFilesBehindSymbolicLinks) {
  const std::string folder = inputs_ + "folder";
  fs::create_directories(ToFsPath(folder));
  const std::string to_file = inputs_ + "to_file.flc";
  const std::string to_folder = inputs_ + "to_folder.flc";
  const std::string dangling = inputs_ + "dangling.flc";
  fs::create_symlink(ToFsPath(walk_), ToFsPath(to_file));
  fs::create_directory_symlink(ToFsPath(folder), ToFsPath(to_folder));
  fs::create_symlink(ToFsPath(inputs_ + "gone.flc"), ToFsPath(dangling));
  const std::string pipe = inputs_ + "pipe.flc";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const Snapshot plain = EarlierRun("Plain");
  for (const std::string converter : {"ffmpeg", "builtin"}) {
    const ProgramResult linked =
        cli_.Run({"--walk", to_file, "--export", converter, "--quiet", "--converter", converter});
    EXPECT_EQ(linked.exit_code, 0) << linked.err;
    EXPECT_EQ(TakeSnapshot(work_ + converter), plain) << converter;
  }
  const std::pair<std::string, std::string> refused[] = {
      {to_folder, ": a folder, not a FLIC file | složka, ne soubor FLIC"},
      {dangling, ": No such file or directory | Soubor nebo složka neexistuje"},
      {pipe, ": not a regular file | není obyčejný soubor"},
  };
  for (const auto& [path, reason] : refused) {
    const ProgramResult result =
        cli_.Run({"--walk", path, "--export", "Refused", "--converter", "ffmpeg"});
    EXPECT_EQ(result.exit_code, 2) << path;
    EXPECT_EQ(result.err, "orlanvex-cli: " + path + reason + "\n");
    EXPECT_FALSE(fs::exists(ToFsPath(work_ + "Refused"))) << path;
  }
}

// A converter that is there but cannot be started: the log says so with the
// system's reason, before the file-error line, instead of blaming the file.
TEST_F(BadInput, ConverterThatCannotBeStartedIsNamedWithItsReason) {
  const ProgramOptions options{Environment("not a program, though executable\n"), work_};
  const ProgramResult result =
      cli_.Run({"--walk", walk_, "--quiet", "--converter", "ffmpeg"}, options);
  EXPECT_EQ(result.exit_code, 1) << result.err;
  const std::string expected =
      "Converting ... | Převádim ...\n" + bin_.Folder() +
      "ffmpeg: cannot be started | nelze spustit: Exec format error | Soubor není "
      "spustitelný program\n" +
      kFileErrorLine + kErrorLine;
  EXPECT_TRUE(result.out.starts_with(expected)) << result.out;
}

// The frames come from the file's frame chunks, not the header's count: a
// count of 0, larger or smaller than the frames converts them all.
TEST_F(BadInput, WrongFrameCountInTheHeader) {
  const FlicSpec spec = UnitFlic(40, 30, 16, true);
  std::vector<std::uint8_t> bytes = EncodeFlic(spec);
  auto with_count = [&](const std::string& name, int count) {
    bytes[6] = count & 0xFF;
    bytes[7] = count >> 8;
    return Write(inputs_ + name, std::string(bytes.begin(), bytes.end()));
  };
  const Snapshot right = EarlierRun("Right");
  for (const auto& [name, count] : {std::pair{"More", 24}, {"Fewer", 8}, {"None", 0}}) {
    const ProgramResult result =
        cli_.Run({"--walk", with_count(std::string(name) + ".flc", count), "--export", name});
    EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
    EXPECT_EQ(TakeSnapshot(work_ + name), right) << name;
  }
}

// Files real tools write slightly off, in the Walk slot beside a good Run
// slot. The built-in converter reads each as its writer meant it, saying
// what it passed over; ffmpeg's path gives the same sprites or, where
// ffmpeg decodes the file wrong, says so and fails the slot (exit 1):
// never wrong sprites reported as success. The Run slot is written either way.
struct OddFileCase {
  const char* name;
  std::function<FlicBytes()> make;
  std::string builtin_line;  // a line the built-in run logs; empty: none expected
  bool ffmpeg_wrong;         // ffmpeg's decode differs and the slot fails
};

void PrintTo(const OddFileCase& c, std::ostream* out) {
  *out << c.name;
}

class OddFile : public BadInput, public testing::WithParamInterface<OddFileCase> {
 protected:
  // The export's sprites that are not the Walk slot's (0-4).
  static Snapshot RunSlotSprites(const Snapshot& files) {
    Snapshot sprites;
    for (const auto& [name, bytes] : files) {
      if (name.ends_with(".bmp") && name[0] >= '5') sprites[name] = bytes;
    }
    return sprites;
  }
};

TEST_P(OddFile, BuiltinReadsItAndFfmpegIsRightOrSaysItIsNot) {
  const std::string odd = inputs_ + "odd.flc";
  WriteBytes(odd, GetParam().make());
  const ProgramResult builtin = cli_.Run({"--walk", odd, "--run", walk_, "--export", "Builtin"});
  EXPECT_EQ(builtin.exit_code, 0) << builtin.out << builtin.err;
  if (!GetParam().builtin_line.empty()) {
    EXPECT_NE(builtin.out.find(odd + ": " + GetParam().builtin_line + "\n"), std::string::npos)
        << builtin.out;
  }
  const Snapshot right = TakeSnapshot(work_ + "Builtin");
  ASSERT_EQ(right.size(), 21u);  // twenty sprites and liste.txt

  const ProgramResult ffmpeg = cli_.Run(
      {"--walk", odd, "--run", walk_, "--export", "Ffmpeg", "--converter", "ffmpeg", "--quiet"});
  const Snapshot got = TakeSnapshot(work_ + "Ffmpeg");
  if (!GetParam().ffmpeg_wrong) {
    EXPECT_EQ(ffmpeg.exit_code, 0) << ffmpeg.out << ffmpeg.err;
    EXPECT_TRUE(got == right) << "ffmpeg's sprites differ";
    return;
  }
  EXPECT_EQ(ffmpeg.exit_code, 1) << ffmpeg.out << ffmpeg.err;
  EXPECT_NE(ffmpeg.out.find(odd + ": ffmpeg's GIF differs from the file in "), std::string::npos)
      << ffmpeg.out;
  EXPECT_NE(ffmpeg.out.find("the built-in converter reads the file right"), std::string::npos);
  EXPECT_TRUE(RunSlotSprites(got) == RunSlotSprites(right)) << "the Run slot's sprites differ";
  EXPECT_EQ(got.size(), RunSlotSprites(right).size() + 1) << "the Walk slot wrote sprites";
}

FlicBytes PlainWalk() {
  return EncodeFlic(UnitFlic(40, 30, 16));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OddFile,
    testing::Values(
        // ffmpeg's GIF from this file once stopped the whole run (exit 3).
        OddFileCase{"LastFrameWithoutPadByte", [] { return WithoutLastPadByte(PlainWalk()); }, "",
                    true},
        OddFileCase{"ZerosTo512",
                    [] {
                      const FlicBytes plain = PlainWalk();
                      return WithTail(plain, FlicBytes(512 - plain.size() % 512, 0));
                    },
                    "", false},
        OddFileCase{"JunkAndAWrongHeaderSize",
                    [] { return WithDeclaredSize(WithTail(PlainWalk(), FlicBytes(9, 0)), 0); },
                    "ignored 9 bytes after frame chunk 16, which are no frame | ignorováno 9 B za "
                    "blokem snímku 16, nejsou snímkem",
                    false},
        OddFileCase{
            "UnknownChunks",
            [] { return WithSubChunk(WithChunkBefore(PlainWalk(), 4, 0x1234, 10), 2, 25, 8); },
            "skipped chunks of unknown type 0x0019, 0x1234 | přeskočeny bloky neznámého "
            "typu 0x0019, 0x1234",
            false},
        OddFileCase{"UnknownTypeInPlaceOfAPostageStamp",
                    [] {
                      FlicSpec spec = UnitFlic(40, 30, 16);
                      spec.postage_stamp = true;  // the first chunk of the first frame
                      FlicBytes bytes = EncodeFlic(spec);
                      bytes[flic::kHeaderSize + flic::kFrameHeaderSize + 4] = 25;
                      return bytes;
                    },
                    "skipped chunks of unknown type 0x0019 | přeskočeny bloky neznámého typu "
                    "0x0019",
                    false},
        OddFileCase{"PaletteSetsFewEntries", [] { return WithFirstPaletteEntries(PlainWalk(), 3); },
                    "", false},
        OddFileCase{"OddWidthLastPixel",
                    [] {
                      // The last column changes in every frame, so each delta
                      // sets it by the last-pixel opcode.
                      FlicSpec spec = UnitFlic(41, 30, 16);
                      for (std::size_t f = 0; f < spec.frames.size(); ++f) {
                        for (int y = 0; y < 30; ++y) spec.frames[f][y * 41 + 40] = f % 2 ? 2 : 0;
                      }
                      return EncodeFlic(spec);
                    },
                    "", true},
        OddFileCase{"CopyOfOddWidth",
                    [] {
                      FlicSpec spec = UnitFlic(42, 30, 16);
                      spec.first_picture = FirstPicture::kCopy;
                      return EncodeFlic(spec);
                    },
                    "", true}),
    [](const testing::TestParamInfo<OddFileCase>& info) { return info.param.name; });

// A file our reader refuses but ffmpeg converts: nothing checks ffmpeg's
// frames, and the log says that their count and the ring frame are a guess.
TEST_F(BadInput, FfmpegAloneReadsTheFileAndTheLogSaysTheFramesAreAGuess) {
  const std::string odd = inputs_ + "odd.flc";
  WriteWholeFile(odd, ReadFile(std::string(ORLANVEX_TEST_DATA) +
                               "/flic_crashers/delta_flc_undefined_opcode.flc"));
  const ProgramResult result = cli_.Run({"--walk", odd, "--converter", "ffmpeg", "--quiet"});
  EXPECT_NE(result.exit_code, 3) << "the run did not finish: " << result.err;
  EXPECT_NE(
      result.out.find(odd + ": Undefined line opcode in DELTA_FLC chunk in frame 2 | "
                            "Nedefinovaný kód řádku v bloku DELTA_FLC ve snímku 2; the built-in "
                            "converter cannot read the file, so nothing checks ffmpeg's frames: "
                            "the sprites are unchecked, and the frame count and the ring frame "
                            "are ffmpeg's and the header's guess | "),
      std::string::npos)
      << result.out;
}

// No shell stands between the run and the converter: quotes, $(...),
// backquotes, a newline and non-ASCII letters are just letters of a name.
TEST_F(BadInput, PathsWithQuotesCommandsNewlinesAndCzechLetters) {
  const Snapshot plain = EarlierRun("Plain");
  const std::string folder = inputs_ + "it's \"quoted\" $(touch pwned) `touch pwned`/";
  fs::create_directories(ToFsPath(folder));
  const std::string walk =
      Flic(folder.substr(inputs_.size()) + "walk\nnext – žluťoučký.flc", UnitFlic(40, 30, 16));
  const std::string export_name = "out \"q\" $(touch pwned)\nkůň";
  const ProgramResult result =
      cli_.Run({"--walk", walk, "--export", export_name, "--gif", "--converter", "ffmpeg"});
  EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
  // The frames line comes only once ffmpeg's GIF matched the file.
  EXPECT_NE(result.out.find(FileNameOf(walk) + ": 16 frames | 16 snímků"), std::string::npos)
      << "the converter opened the file by its whole name, newline and all";
  EXPECT_EQ(TakeSnapshot(work_ + export_name), plain);
  EXPECT_TRUE(fs::exists(ToFsPath(work_ + export_name + "_GIF/walk.gif")));
  for (const auto& entry : fs::recursive_directory_iterator(base_.path())) {
    EXPECT_NE(entry.path().filename(), "pwned") << "a command in a name was run";
  }
}

// ".." climbs by name, the way a Windows path does: the folder the name
// names is used whether or not the folders it climbs out of exist, and none
// of them is made on the way.
TEST_F(BadInput, ExportNameThatClimbsWithDotDot) {
  const Snapshot plain = EarlierRun("Plain");
  fs::remove_all(ToFsPath(work_ + "Plain"));
  WriteWholeFile(work_ + "file.txt", "mine");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"never/made/../../../out", base_.Folder() + "out"},
      {"../out2", base_.Folder() + "out2"},
      {"file.txt/../in", work_ + "in"},
      {base_.Folder() + "nowhere/../abs", base_.Folder() + "abs"},
  };
  for (const auto& [name, folder] : cases) {
    const ProgramResult result = cli_.Run({"--walk", walk_, "--export", name, "--gif", "--quiet"});
    EXPECT_EQ(result.exit_code, 0) << name << "\n" << result.out << result.err;
    EXPECT_EQ(TakeSnapshot(folder), plain) << name;
    EXPECT_TRUE(fs::exists(ToFsPath(folder + "_GIF/walk.gif"))) << name;
  }
  std::vector<std::string> in_base, in_work;
  for (const auto& entry : fs::directory_iterator(base_.path())) {
    in_base.push_back(entry.path().filename().string());
  }
  for (const auto& entry : fs::directory_iterator(ToFsPath(work_))) {
    in_work.push_back(entry.path().filename().string());
  }
  std::sort(in_base.begin(), in_base.end());
  std::sort(in_work.begin(), in_work.end());
  EXPECT_EQ(in_base, (std::vector<std::string>{"abs", "abs_GIF", "inputs", "out", "out2",
                                               "out2_GIF", "out_GIF", "work"}));
  EXPECT_EQ(in_work, (std::vector<std::string>{"file.txt", "in", "in_GIF"}));
  EXPECT_EQ(ReadFile(work_ + "file.txt"), "mine");
}

// A regular file where a folder of the export path should be: nothing can be
// written there, whoever runs the test. The run stops before the converter
// runs, with an error naming the folder and why (exit 3), and the file is
// left as it was.
TEST_F(BadInput, ExportFolderThatCannotBeWritten) {
  WriteWholeFile(work_ + "file.txt", "mine");
  const ProgramResult result = cli_.Run({"--walk", walk_, "--export", "file.txt/sub"});
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_EQ(result.out, "");  // not even the converter's banner
  EXPECT_EQ(result.err, "orlanvex-cli: Cannot create folder | Nelze vytvořit adresář " + work_ +
                            "file.txt/sub: Not a directory | Není to složka\n");
  EXPECT_EQ(ReadFile(work_ + "file.txt"), "mine");
}

// A read-only export folder, for root too: the run stops before the converter
// with the folder and the system's reason (exit 3), and the earlier run's files stay.
TEST_F(BadInput, ReadOnlyExportFolder) {
  const Snapshot before = EarlierRun("Export");
  ProgramResult result;
  std::string refusal;
  {
    const ReadOnlyFolder read_only(work_ + "Export");
    refusal = read_only.Refusal();
    ASSERT_NE(refusal, "") << "no read-only folder: root without CAP_SYS_ADMIN can neither mount "
                              "nor be stopped by permissions";
    result = cli_.Run({"--walk", walk_});
  }
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "orlanvex-cli: Cannot write into folder | Nelze zapisovat do adresáře " +
                            work_ + "Export: " + refusal + "\n");
  EXPECT_EQ(TakeSnapshot(work_ + "Export"), before);
}

// A temporary folder that cannot be made for ffmpeg: the run never starts, which the
// exit status tells apart from a slot that failed (1).
TEST_F(BadInput, UnusableTempFolderStopsBeforeTheRun) {
  ProgramOptions options;
  options.environment = std::vector<std::string>{"PATH=/usr/bin:/bin", "TMPDIR=/nonexistent"};
  const ProgramResult result =
      cli_.Run({"--walk", walk_, "--quiet", "--converter", "ffmpeg"}, options);
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_NE(result.err.find("/nonexistent"), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(ToFsPath(work_ + "Export")));
}

// The disk fills up while a later run writes its sprites over an earlier
// run's: the run stops at the sprite that no longer fits, naming it (exit 3),
// and the folder is the earlier run's, every file of it, with nothing of
// this run's beside it: no new sprite among the old ones, nothing cut off.
TEST_F(BadInput, DiskFillsUpDuringARun) {
  SmallDisk disk(base_.Folder() + "disk", "256k");
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
  const std::string export_dir = base_.Folder() + "disk/Export";
  const Snapshot before = EarlierRun(export_dir);
  disk.FillUpTo(2);
  const std::string bigger = Flic("bigger.flc", UnitFlic(64, 48, 24));
  const ProgramResult result = cli_.Run({"--walk", bigger, "--export", export_dir, "--quiet"});
  EXPECT_EQ(result.exit_code, 3);
  const std::string head =
      "orlanvex-cli: Cannot write file | Nelze zapsat soubor " + export_dir + "/";
  ASSERT_TRUE(result.err.starts_with(head)) << result.err;
  const std::size_t name_end = result.err.find(": No space left on device | Na disku není místo\n");
  ASSERT_NE(name_end, std::string::npos) << result.err;
  const std::string failed = result.err.substr(head.size(), name_end - head.size());
  EXPECT_TRUE(failed.ends_with(".bmp")) << failed;

  EXPECT_EQ(TakeSnapshot(export_dir), before);
  EXPECT_EQ(EntryNames(export_dir).size(), before.size()) << "nothing of the run's own is left";
}

// A converter that writes megabytes before it converts: every line reaches
// the log, in order, the repeats folded into a line with their count (one,
// or a few when the converter paused for longer than a poll on a busy
// machine), and the run still converts; under --quiet none of it does and
// the run is the same.
TEST_F(BadInput, ConverterThatWritesMegabytes) {
  const Snapshot plain = EarlierRun("Plain");
  constexpr int kLines = 64 * 1024;  // 32 bytes each: 2 MiB
  const std::string line = "chatter from the converter #####";
  const ProgramOptions options{
      Environment("#!/bin/sh\nyes '" + line + "' | head -n " + std::to_string(kLines) + "\nexec " +
                  kRealConverter + " \"$@\"\n"),
      work_};
  const ProgramResult result =
      cli_.Run({"--walk", walk_, "--export", "Loud", "--converter", "ffmpeg"}, options);
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(TakeSnapshot(work_ + "Loud"), plain);
  std::istringstream log(result.out);
  std::string first, said;
  std::getline(log, first);
  EXPECT_EQ(first, "Converting ... | Převádim ...");
  long said_times = 0;
  const std::string count_opening = line + " (×";
  while (std::getline(log, said) && said.starts_with(line)) {
    if (said == line) {
      ++said_times;
    } else {
      ASSERT_TRUE(said.starts_with(count_opening) && said.ends_with(")")) << said;
      said_times += std::stol(said.substr(count_opening.size()));
    }
  }
  EXPECT_EQ(said_times, kLines);
  // ffmpeg itself says nothing of a good file; the slot's frames line follows.
  EXPECT_EQ(said, FileNameOf(walk_) + ": 16 frames | 16 snímků");

  const ProgramResult quiet =
      cli_.Run({"--walk", walk_, "--export", "Quiet", "--quiet", "--converter", "ffmpeg"}, options);
  EXPECT_EQ(quiet.exit_code, 0) << quiet.err;
  EXPECT_EQ(TakeSnapshot(work_ + "Quiet"), plain);
  EXPECT_EQ(quiet.out.find("chatter"), std::string::npos) << quiet.out.substr(0, 200);
  EXPECT_LT(quiet.out.size(), 300u) << quiet.out.substr(0, 300);  // the run's own lines alone
}

// A converter that never ends, on the second slot: only interrupting the
// front end ends the run (130). What it printed before the interrupt is in
// the log; it is stopped, not left behind; the temporary folder goes, and
// the export folder keeps the earlier run's liste.txt, since the run did not
// finish. The interrupt waits for this test's own converter, known by the
// process id it leaves, not by a name other tests' converters may share.
TEST_F(BadInput, ConverterThatNeverEndsIsStoppedByAnInterrupt) {
  const Snapshot before = EarlierRun("Export");
  const std::string hangs = Flic("hangs.flc", UnitFlic(40, 30, 16));
  const std::string pid_file = work_ + "converter.pid";
  const std::vector<std::string> env =
      Environment("#!/bin/sh\ncase \"$*\" in *hangs.flc*) echo hanging; echo $$ >'" + pid_file +
                  ".part'; mv '" + pid_file + ".part' '" + pid_file +
                  "'; exec sleep 619;; esac\nexec " + std::string(kRealConverter) + " \"$@\"\n");
  const std::string script =
      "\"$0\" --walk \"$1\" --run \"$2\" --converter ffmpeg --jobs 1 & pid=$!\n"
      "while [ ! -s \"$3\" ]; do sleep 0.05; done\n"
      "kill -INT $pid; wait $pid; echo \"status $?\"\n";
  const ProgramResult result = cli_.RunInShell(script, {walk_, hangs, pid_file}, {env, work_});
  EXPECT_NE(result.out.find(FileNameOf(walk_) + ": 16 frames | 16 snímků"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("\nhanging\n"), std::string::npos) << result.out;
  EXPECT_TRUE(result.out.ends_with("\nstatus 130\n")) << result.out;
  EXPECT_EQ(result.err, "orlanvex-cli: interrupted | přerušeno\n");
  const pid_t converter = std::stoi(ReadFile(pid_file));
  errno = 0;
  EXPECT_EQ(kill(converter, 0), -1) << "the converter is left running";
  EXPECT_EQ(errno, ESRCH);
  EXPECT_TRUE(fs::is_empty(tmp_.path()));
  EXPECT_EQ(TakeSnapshot(work_ + "Export"), before);
}

}  // namespace
}  // namespace orlanvex::test
