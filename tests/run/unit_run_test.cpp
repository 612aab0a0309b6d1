// The one run behind every front end, over a recording host, with a fake
// converter that copies ready-made GIFs: what a single run and a pack say,
// the order the host hears of units and slots whatever the workers do, the
// files each unit is left with, and what stops a unit, or the whole run.
#include "run/unit_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "convert/ffmpeg_program.h"
#include "convert/slot_flic.h"
#include "platform/file_system.h"
#include "run/run_verdict.h"
#include "support/elapsed_line.h"
#include "support/file_bytes.h"
#include "support/gif_fixture.h"
#include "support/recording_host.h"
#include "support/scoped_variable.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConverting = "Converting ... | Převádim ...";
constexpr const char* kDone = "Done. | Hotovo.";
constexpr const char* kError = "Error !!! | Chyba !!!";

// Every file under folder, by its path there, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[entry.path().lexically_relative(folder).string()] = ReadFile(entry.path().string());
    }
  }
  return files;
}

// The fake converter as "ffmpeg" in a program folder, ready GIFs standing in
// for FLIC files, and units exporting under out_.
class UnitRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string converter = program_.Folder() + ConverterFileName();
    fs::copy_file(std::string(ORLANVEX_FAKE_CONVERTERS) + "/copy_input_gif", converter);
    chmod(converter.c_str(), 0755);
    request_.converter = ConverterKind::kFfmpeg;
    request_.program_folder = program_.Folder();
    request_.export_root = out_.Folder();
    request_.log_converter_output = false;
    request_.jobs = 1;
  }

  std::string Input(const std::string& name, int frame_count) {
    const std::string path = inputs_.Folder() + name;
    WriteUnitGif(path, frame_count);
    return path;
  }
  // A unit named name exporting to out_/name, its slots {slot, frames}; a
  // slot of 0 frames names a file that is not there, one of -1 frames a file
  // that is no GIF.
  Unit MakeUnit(const std::string& name, const std::vector<std::pair<int, int>>& slots) {
    Unit unit;
    unit.name = name;
    unit.export_dir = out_.Folder() + name;
    for (const auto& [slot, frames] : slots) {
      const std::string file = name + "_" + std::to_string(slot) + ".gif";
      std::string path = inputs_.Folder() + file;
      fs::remove(path);
      if (frames > 0) path = Input(file, frames);
      if (frames < 0) WriteWholeFile(path, "no GIF at all");
      unit.filled.push_back({slot, path, SlotSource::kNameRule});
    }
    return unit;
  }
  RunReport Run(const std::vector<Unit>& units) { return RunOn(host_, units); }
  RunReport RunOn(RunHost& host, const std::vector<Unit>& units) {
    request_.units = units;
    return ConvertUnits(host, request_);
  }
  std::string Dir(const std::string& name) const { return out_.Folder() + name; }

  TempDir program_, temp_, inputs_, out_;
  ScopedVariable tmpdir_{"TMPDIR", temp_.Folder()};  // the run's private folder goes here
  RunRequest request_;
  RecordingRunHost host_;
};

TEST_F(UnitRun, EmptySingleRunStillMakesTheFolderAndAnEmptyIndex) {
  const RunReport report = Run({MakeUnit("one", {})});
  EXPECT_FALSE(report.cancelled);
  ASSERT_EQ(report.units.size(), 1u);
  EXPECT_EQ(report.units[0].result, UnitResult::kDone);
  EXPECT_EQ(fs::file_size(Dir("one") + "/liste.txt"), 0u);
  ASSERT_EQ(host_.log.size(), 3u);
  EXPECT_EQ(host_.log[0], kConverting);
  EXPECT_EQ(host_.log[1], kDone);
  EXPECT_TRUE(IsElapsedLine(host_.log[2])) << host_.log[2];
  EXPECT_EQ(host_.calls.front(), "UnitReached 0");
  EXPECT_EQ(host_.calls.back(), "UnitDone 0");
}

// ffmpeg chosen and not found: said once, no unit touched, whatever the narration.
TEST_F(UnitRun, MissingConverterGivesItsTwoLinesAndTouchesNoUnit) {
  fs::remove(program_.Folder() + ConverterFileName());
  for (bool pack : {false, true}) {
    RecordingRunHost host;
    request_.pack = pack;
    const RunReport report = RunOn(host, {MakeUnit("a", {{1, 8}}), MakeUnit("b", {})});
    EXPECT_TRUE(report.converter_missing);
    EXPECT_EQ(host.log, (std::vector<std::string>{ConverterNotFoundLine(),
                                                  ConverterHintLine(program_.Folder())}));
    ASSERT_EQ(report.units.size(), 2u);
    for (const UnitReport& unit : report.units) {
      EXPECT_EQ(unit.result, UnitResult::kFailed);
      EXPECT_EQ(unit.errors, std::vector<std::string>{ConverterNotFoundLine()});
    }
  }
  EXPECT_FALSE(fs::exists(Dir("a")));
}

// However many workers, the host hears of units and slots in their order,
// each slot reached before its lines and done before the next is reached,
// and the files are the same byte for byte.
TEST_F(UnitRun, AnyNumberOfWorkersTellsTheSameStoryAndWritesTheSameFiles) {
  request_.pack = true;
  request_.log_converter_output = true;
  std::vector<std::string> first_calls;
  std::map<std::string, std::string> first_files;
  for (int jobs : {1, 3, 8}) {
    fs::remove_all(out_.path() / "a");
    fs::remove_all(out_.path() / "b");
    RecordingRunHost host;
    request_.jobs = jobs;
    RunOn(host, {MakeUnit("a", {{2, 24}, {5, 16}}), MakeUnit("b", {{1, 8}, {13, 9}})});
    if (jobs == 1) {
      first_calls = host.calls;
      first_files = Tree(out_.path());
      const auto at = [&](const std::string& call) {
        return std::find(first_calls.begin(), first_calls.end(), call) - first_calls.begin();
      };
      EXPECT_LT(at("UnitReached 0"), at("SlotReached 0 2"));
      EXPECT_LT(at("SlotReached 0 2"), at("SlotDone 0 2"));
      EXPECT_LT(at("SlotDone 0 2"), at("SlotReached 0 5"));
      EXPECT_LT(at("SlotDone 0 5"), at("UnitDone 0"));
      EXPECT_LT(at("UnitDone 0"), at("UnitReached 1"));
      EXPECT_LT(at("UnitReached 1"), at("AppendLog Unit b | Jednotka b"));
      EXPECT_LT(at("SlotDone 1 13"), at("UnitDone 1"));
      EXPECT_EQ(first_files.size(), (15u + 10 + 1) + (5u + 5 + 1)) << "sprites and liste.txt";
    } else {
      EXPECT_EQ(host.calls, first_calls) << jobs << " jobs";
      EXPECT_TRUE(Tree(out_.path()) == first_files) << jobs << " jobs";
    }
    EXPECT_EQ(host.last_blocks_done, host.last_blocks_total);
    EXPECT_EQ(host.last_blocks_total, 4u * 5u);
  }
}

// A slim pack's units keep their counts for the table and the report, and
// let their sprites' names and index lines go once told done; the host sees
// them whole at UnitDone, and the files are the same either way.
TEST_F(UnitRun, SlimUnitsKeepTheirCountsAndLetTheirNamesGo) {
  request_.pack = true;
  std::map<std::string, std::string> files[2];
  for (const bool slim : {false, true}) {
    fs::remove_all(out_.path() / "a");
    request_.slim_finished_units = slim;
    RecordingRunHost host;
    const RunReport report = RunOn(host, {MakeUnit("a", {{2, 24}, {5, 16}, {9, 7}})});
    files[slim] = Tree(out_.path());
    ASSERT_EQ(host.units_done.size(), 1u) << slim;
    EXPECT_EQ(host.units_done[0].converted[0].result.sprite_files.size(), 15u) << slim;
    EXPECT_EQ(host.units_done[0].converted[0].result.index_lines.size(), 45u) << slim;
    const UnitReport& unit = report.units.at(0);
    EXPECT_EQ(unit.SpritesWritten(), 25u) << slim;
    EXPECT_EQ(unit.result, UnitResult::kSlotFailed) << slim << ": the 7-frame slot wrote none";
    for (const SlotReport& slot : unit.converted) {
      EXPECT_EQ(slot.result.sprite_files.empty(), slim || slot.filled.slot == 9)
          << slot.filled.slot;
      EXPECT_EQ(slot.result.index_lines.empty(), slim || slot.filled.slot == 9) << slot.filled.slot;
    }
  }
  EXPECT_TRUE(files[0] == files[1]);
}

// A single run's work is measured as a pack's, in blocks, up to five a
// slot; each slot hands over its last sprite only when the run keeps one
// for a preview.
TEST_F(UnitRun, SingleRunCountsBlocksAndSlotsHandOverThePreviewWhenAsked) {
  const Unit unit = MakeUnit("one", {{2, 16}, {3, 4}});
  for (bool keep : {false, true}) {
    RecordingRunHost host;
    request_.keep_preview = keep;
    RunOn(host, {unit});
    EXPECT_TRUE(std::is_sorted(host.blocks_shown.begin(), host.blocks_shown.end()));
    EXPECT_EQ(host.last_blocks_done, 10u) << "empty blocks are done too";
    EXPECT_EQ(host.last_blocks_total, 10u);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0].sprite.has_value(), keep);
    if (keep) {
      EXPECT_EQ(host.shown[0].sprite->Width(), 12);  // 9_1.bmp, from frame 11
    }
    EXPECT_FALSE(host.shown[1].sprite.has_value()) << "4 frames give no sprite";
  }
}

TEST_F(UnitRun, FailedSlotAmongGoodOnesEndsTheSingleRunWithError) {
  const UnitReport unit = Run({MakeUnit("one", {{1, 8}, {2, -1}, {3, 16}})}).units.at(0);
  EXPECT_EQ(unit.result, UnitResult::kSlotFailed);
  EXPECT_TRUE(unit.SlotFailed());
  EXPECT_TRUE(unit.errors.empty()) << "a failed slot is no error of the unit";
  for (const char* sprite : {"0_0.bmp", "4_0.bmp", "10_0.bmp", "10_1.bmp", "14_1.bmp"}) {
    EXPECT_TRUE(FileExists(Dir("one") + "/" + sprite)) << sprite;
  }
  const std::string index = ReadFile(Dir("one") + "/liste.txt");
  EXPECT_TRUE(index.starts_with("0:0\r\nCenterX:1\r\nCenterY:0\r\n")) << index;
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 3 * (5 + 10));
  EXPECT_EQ(host_.log[host_.log.size() - 2], kError);
  EXPECT_TRUE(IsElapsedLine(host_.log.back()));
}

// The verdict, one rule from the slots to the bar: a slot that failed and
// a slot that gave no sprite (5 frames) are failed alike, by the unit's
// result, the log's closing line, the exit class and the bar. Slots as in
// MakeUnit; a blocked unit has a folder where its first sprite goes.
TEST_F(UnitRun, OneVerdictFromTheSlotsToTheBar) {
  struct Row {
    const char* what;
    std::vector<std::pair<int, int>> slots;
    bool pack, blocked, stopped;
    UnitResult result;
    RunExit exit;
    const char* closing;  // the single run's Done or Error line; nullptr for none
    bool bar_to_end, bar_error;
  };
  constexpr bool kPack = true, kSingle = false;
  constexpr bool kBlocked = true, kStopped = true;
  // clang-format off
  const std::vector<Row> rows = {
      {"all converted",          {{1, 8}, {2, 16}},  kSingle, false, false,
       UnitResult::kDone,         RunExit::kDone,      kDone,   true,  false},
      {"five and sixteen",       {{1, 5}, {2, 16}},  kSingle, false, false,
       UnitResult::kSlotFailed,   RunExit::kFailed,    kError,  true,  true},
      {"no GIF",                 {{1, -1}, {2, 16}}, kSingle, false, false,
       UnitResult::kSlotFailed,   RunExit::kFailed,    kError,  true,  true},
      {"missing file",           {{1, 0}, {2, 16}},  kSingle, false, false,
       UnitResult::kFailed,       RunExit::kRefused,   nullptr, false, false},
      {"blocked sprite",         {{1, 8}},           kSingle, kBlocked, false,
       UnitResult::kFailed,       RunExit::kError,     nullptr, false, false},
      {"stopped",                {{1, 8}},           kSingle, false, kStopped,
       UnitResult::kNotConverted, RunExit::kCancelled, nullptr, false, false},
      {"pack, five and sixteen", {{1, 5}, {2, 16}},  kPack,   false, false,
       UnitResult::kSlotFailed,   RunExit::kFailed,    nullptr, true,  true},
      {"pack, missing file",     {{1, 0}, {2, 16}},  kPack,   false, false,
       UnitResult::kFailed,       RunExit::kFailed,    nullptr, true,  true},
      {"pack, blocked sprite",   {{1, 8}},           kPack,   kBlocked, false,
       UnitResult::kFailed,       RunExit::kFailed,    nullptr, true,  true},
      {"pack, stopped",          {{1, 8}},           kPack,   false, kStopped,
       UnitResult::kNotConverted, RunExit::kCancelled, nullptr, false, true},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove_all(out_.path() / "u");
    if (row.blocked) fs::create_directories(out_.path() / "u" / "0_0.bmp");
    RecordingRunHost host;
    if (row.stopped) host.on_pump = [] { throw RunCancelled("stopped | zastaveno"); };
    request_.pack = row.pack;
    const RunReport report = RunOn(host, {MakeUnit("u", row.slots)});
    const RunVerdict verdict = VerdictOf(report);
    EXPECT_EQ(report.units.at(0).result, row.result);
    EXPECT_EQ(verdict.exit, row.exit);
    EXPECT_EQ(verdict.all_done, row.result == UnitResult::kDone);
    for (const char* closing : {kDone, kError}) {
      EXPECT_EQ(std::count(host.log.begin(), host.log.end(), closing), closing == row.closing)
          << closing;
    }
    EXPECT_EQ(verdict.bar_to_end, row.bar_to_end);
    EXPECT_EQ(verdict.bar_error, row.bar_error);
  }
}

// A single run's unit that cannot convert is refused before anything is
// told or written: each problem named, the file given first.
TEST_F(UnitRun, SingleRunWithAnUnreadableFileIsRefusedBeforeAnyWork) {
  Unit unit = MakeUnit("one", {{1, 8}, {2, 0}});
  unit.filled[1].source = SlotSource::kSlotOption;
  unit.problems = {"one.ini: no [Animations] section, so no file for any slot"};
  const RunReport report = Run({unit});
  EXPECT_TRUE(report.refused);
  EXPECT_EQ(report.units.at(0).errors,
            (std::vector<std::string>{FlicFileUnreadable(unit.filled[1].file).value(),
                                      unit.problems[0]}));
  EXPECT_TRUE(host_.calls.empty());
  EXPECT_FALSE(fs::exists(Dir("one")));
}

// A pack whose units are all done but for one with a failed slot: no unit
// failed outright, yet the pack is not all done, and the bar says so in red,
// whichever unit comes first.
TEST_F(UnitRun, APackOfDoneAndSlotFailedUnitsEndsWithTheRedBar) {
  request_.pack = true;
  for (const bool failed_first : {false, true}) {
    SCOPED_TRACE(failed_first ? "slot-failed unit first" : "done unit first");
    Unit done = MakeUnit(failed_first ? "b" : "a", {{1, 8}});
    Unit short_slot = MakeUnit(failed_first ? "a" : "b", {{1, 5}, {2, 16}});
    const RunReport report = Run(failed_first ? std::vector<Unit>{short_slot, done}
                                              : std::vector<Unit>{done, short_slot});
    const RunVerdict verdict = VerdictOf(report);
    EXPECT_EQ(verdict.exit, RunExit::kFailed);
    EXPECT_FALSE(verdict.all_done);
    EXPECT_TRUE(verdict.bar_to_end);
    EXPECT_TRUE(verdict.bar_error);
  }
}

// A sprite that cannot be put in place (a folder stands where it goes) fails
// its unit alone: its liste.txt is left as it was, none of its new sprites
// is left or counted, the other units convert. Every unit writes aside and
// meets it as its files move in; a pack logs it under the unit, a single run
// leaves it to the front end, which reports it as the error that ended the run.
TEST_F(UnitRun, ErrorPuttingAUnitInPlaceFailsItsUnitAlone) {
  for (bool pack : {true, false}) {
    fs::remove_all(out_.path() / "a");
    fs::create_directories(out_.path() / "a" / "5_0.bmp");
    WriteWholeFile(Dir("a") + "/liste.txt", "earlier");
    RecordingRunHost host;
    request_.pack = pack;
    request_.jobs = 2;
    const RunReport report =
        RunOn(host, {MakeUnit("a", {{1, 8}, {2, 8}}), MakeUnit("b", {{1, 8}})});
    ASSERT_EQ(report.units.size(), 2u);
    const UnitReport& failed = report.units[0];
    EXPECT_EQ(failed.result, UnitResult::kFailed);
    ASSERT_EQ(failed.errors.size(), 1u);
    EXPECT_NE(failed.errors[0].find(Dir("a") + kPathSeparator + "5_0.bmp"), std::string::npos)
        << failed.errors[0];
    EXPECT_EQ(ReadFile(Dir("a") + "/liste.txt"), "earlier");
    EXPECT_EQ(failed.SpritesWritten(), 0u) << "the report says what is on disk";
    EXPECT_EQ(EntryNames(Dir("a")), (std::set<std::string>{"5_0.bmp", "liste.txt"}));
    ASSERT_EQ(failed.converted.size(), 2u);
    for (const std::string& line : failed.converted[0].log) {
      EXPECT_EQ(std::count(host.log.begin(), host.log.end(), line), 1) << line;
    }
    EXPECT_EQ(report.units[1].result, UnitResult::kDone);
    EXPECT_TRUE(FileExists(Dir("b") + "/liste.txt"));
    const bool logged = std::count(host.log.begin(), host.log.end(), failed.errors[0]) == 1;
    EXPECT_EQ(logged, pack);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), kDone), pack ? 0 : 1)
        << "only the unit that finished closes";
  }
}

// Problems found before any work (a file named twice, an export folder that
// cannot be made) fail the unit before anything of it converts.
TEST_F(UnitRun, ProblemsFoundBeforehandFailTheUnitBeforeAnyWork) {
  request_.pack = true;
  WriteWholeFile(out_.Folder() + "file.txt", "mine");
  Unit clash = MakeUnit("clash", {{1, 8}});
  clash.problems = {"a.flc, b.flc: all named for the slot walk, which takes one file"};
  Unit blocked = MakeUnit("blocked", {{1, 8}});
  blocked.export_dir = out_.Folder() + "file.txt/sub";
  const RunReport report = Run({clash, blocked, MakeUnit("good", {{1, 8}})});
  EXPECT_EQ(report.units[0].errors, clash.problems);
  EXPECT_EQ(
      report.units[1].errors,
      std::vector<std::string>{"Cannot create folder | Nelze vytvořit adresář " + out_.Folder() +
                               "file.txt: File exists | Soubor již existuje"});
  for (std::size_t u : {0u, 1u}) {
    EXPECT_EQ(report.units[u].result, UnitResult::kFailed);
    EXPECT_TRUE(report.units[u].converted.empty());
  }
  EXPECT_FALSE(fs::exists(Dir("clash")));
  EXPECT_EQ(report.units[2].result, UnitResult::kDone);
  const std::vector<std::string> head(host_.log.begin(), host_.log.begin() + 4);
  EXPECT_EQ(head, (std::vector<std::string>{"Unit clash | Jednotka clash", clash.problems[0],
                                            "Unit blocked | Jednotka blocked",
                                            report.units[1].errors[0]}));
}

TEST_F(UnitRun, IndexThatCannotBeWrittenFailsTheUnitWithoutClosingLines) {
  fs::create_directories(out_.path() / "one" / "liste.txt");
  const UnitReport unit = Run({MakeUnit("one", {{1, 8}})}).units.at(0);
  EXPECT_EQ(unit.result, UnitResult::kFailed);
  ASSERT_EQ(unit.errors.size(), 1u);
  EXPECT_NE(unit.errors[0].find("liste.txt"), std::string::npos) << unit.errors[0];
  EXPECT_EQ(std::count(host_.log.begin(), host_.log.end(), kDone), 0);
}

// Sprites an earlier run left that this run does not write: counted, and
// removed only when asked; other files and names of another pattern stay.
TEST_F(UnitRun, StaleSpritesAreCountedAndRemovedOnlyWhenAsked) {
  const std::vector<std::string> stale = {"0_1.bmp", "40_0.bmp"};
  const std::vector<std::string> kept = {"05_0.bmp", "notes.bmp", "5_0.bmp.bak"};
  const Unit unit = MakeUnit("one", {{1, 8}});
  for (bool remove : {false, true}) {
    fs::create_directories(out_.path() / "one" / "41_0.bmp");  // a folder is no sprite
    for (const auto& name : stale) WriteWholeFile(Dir("one") + "/" + name, "old");
    for (const auto& name : kept) WriteWholeFile(Dir("one") + "/" + name, "mine");
    request_.clean = remove;
    const UnitReport report = Run({unit}).units.at(0);
    EXPECT_EQ(report.SpritesWritten(), 5u);
    EXPECT_EQ(report.removed_sprites, remove ? 2u : 0u);
    EXPECT_EQ(report.stale_sprites, remove ? std::vector<std::string>{} : stale);
    for (const auto& name : stale) EXPECT_EQ(FileExists(Dir("one") + "/" + name), !remove);
    for (const auto& name : kept) EXPECT_TRUE(FileExists(Dir("one") + "/" + name)) << name;
    EXPECT_TRUE(fs::is_directory(out_.path() / "one" / "41_0.bmp"));
  }
}

// An interrupt from the host's pump ends the run at once: no worker left,
// no liste.txt for a unit not finished, its earlier one kept.
TEST_F(UnitRun, InterruptEndsTheRunAndLeavesUnfinishedUnitsAsTheyWere) {
  request_.pack = true;
  fs::create_directories(out_.path() / "late");
  WriteWholeFile(out_.Folder() + "late/liste.txt", "earlier");
  host_.on_pump = [] { throw RunCancelled("interrupted | přerušeno"); };
  const RunReport report = Run({MakeUnit("early", {{1, 8}}), MakeUnit("late", {{1, 8}})});
  EXPECT_TRUE(report.cancelled);
  EXPECT_EQ(report.cancel_reason, "interrupted | přerušeno");
  ASSERT_EQ(report.units.size(), 2u);
  EXPECT_EQ(report.units[1].result, UnitResult::kNotConverted);
  EXPECT_EQ(ReadFile(Dir("late") + "/liste.txt"), "earlier");
  EXPECT_TRUE(fs::is_empty(temp_.path())) << "the workers' temporary folders are gone";
}

// A staged pack stopped once its first unit is over: that unit has all its
// files, while the later one, whose slots the workers may well have written
// already, is left exactly as it was, its earlier sprites and GIF copy too.
TEST_F(UnitRun, StoppedStagedPackLeavesUnfinishedUnitsExactlyAsTheyWere) {
  request_.pack = true;
  request_.gif_copy = true;
  request_.jobs = 4;
  for (const std::string name : {"late/liste.txt", "late/0_0.bmp", "late_GIF/walk.gif"}) {
    fs::create_directories((out_.path() / name).parent_path());
    WriteWholeFile(out_.Folder() + name, "earlier " + name);
  }
  const std::map<std::string, std::string> before = Tree(out_.path());
  host_.on_pump = [this] {
    if (!host_.units_done.empty()) throw RunCancelled("stopped | zastaveno");
  };
  const RunReport report =
      Run({MakeUnit("early", {{1, 8}}), MakeUnit("late", {{1, 8}, {2, 16}, {3, 8}})});
  ASSERT_TRUE(report.cancelled);
  EXPECT_EQ(report.units.at(0).result, UnitResult::kDone);
  EXPECT_EQ(report.units.at(1).result, UnitResult::kNotConverted);
  std::map<std::string, std::string> after = Tree(out_.path());
  EXPECT_EQ(after.erase("early/liste.txt"), 1u);
  for (int block = 0; block < 5; ++block) {
    EXPECT_EQ(after.erase("early/" + std::to_string(block) + "_0.bmp"), 1u);
  }
  EXPECT_EQ(after.erase("early_GIF/walk.gif"), 1u);
  EXPECT_EQ(after, before);
  EXPECT_FALSE(fs::exists(out_.path() / "late" / "~orlanvex-unfinished"));
}

// A staged unit's files reach its folder only as it ends, named there in the
// log and the report; one that fails keeps none of them.
TEST_F(UnitRun, StagedUnitsMoveIntoPlaceWholeOrNotAtAll) {
  request_.pack = true;
  const std::string blocked = Dir("bad") + "/4_0.bmp";
  ASSERT_TRUE(ForceDirectories(blocked));
  const RunReport report =
      Run({MakeUnit("good", {{1, 8}, {2, 8}}), MakeUnit("bad", {{1, 8}, {2, 8}})});
  ASSERT_FALSE(report.cancelled);
  EXPECT_EQ(report.units.at(0).result, UnitResult::kDone);
  EXPECT_EQ(Tree(Dir("good")).size(), 11u) << "ten sprites and liste.txt";
  const UnitReport& bad = report.units.at(1);
  EXPECT_EQ(bad.result, UnitResult::kFailed);
  EXPECT_EQ(bad.errors, std::vector<std::string>{"Cannot write file | Nelze zapsat soubor " +
                                                 blocked + ": Is a directory | Je to složka"});
  EXPECT_EQ(bad.SpritesWritten(), 0u);
  EXPECT_TRUE(Tree(Dir("bad")).empty()) << "no sprite of the failed unit";
  EXPECT_FALSE(FileExists(Dir("bad") + "/liste.txt"));
  EXPECT_TRUE(fs::is_directory(blocked));
  EXPECT_FALSE(fs::exists(out_.path() / "good" / "~orlanvex-unfinished"));
  EXPECT_FALSE(fs::exists(out_.path() / "bad" / "~orlanvex-unfinished"));
}

// A single run moves each slot's sprites into its folder as the slot is done;
// when its last slot's cannot follow (a folder stands where one goes), the
// sprites already moved go out again and the earlier files come back.
TEST_F(UnitRun, SingleRunThatCannotPlaceItsLastSlotLeavesItsFolderAsItWas) {
  for (const int jobs : {1, 2}) {
    SCOPED_TRACE(jobs);
    fs::remove_all(out_.path() / "one");
    ASSERT_TRUE(ForceDirectories(Dir("one") + "/10_0.bmp"));
    WriteWholeFile(Dir("one") + "/0_0.bmp", "earlier 0");
    WriteWholeFile(Dir("one") + "/liste.txt", "earlier");
    const std::map<std::string, std::string> before = Tree(out_.path());
    request_.jobs = jobs;
    const UnitReport unit = Run({MakeUnit("one", {{1, 8}, {2, 8}, {3, 8}})}).units.at(0);
    EXPECT_EQ(unit.result, UnitResult::kFailed);
    EXPECT_EQ(unit.SpritesWritten(), 0u);
    EXPECT_EQ(Tree(out_.path()), before);
    EXPECT_EQ(EntryNames(Dir("one")), (std::set<std::string>{"0_0.bmp", "10_0.bmp", "liste.txt"}));
  }
}

// The index moves in with the sprites: one that cannot be put in place (a
// folder stands where liste.txt goes) leaves every earlier sprite as it was.
TEST_F(UnitRun, StagedUnitWhoseIndexCannotBePlacedKeepsItsEarlierSprites) {
  request_.pack = true;
  const std::string index = Dir("unit") + "/liste.txt";
  ASSERT_TRUE(ForceDirectories(index));
  WriteWholeFile(Dir("unit") + "/0_0.bmp", "earlier");
  const std::map<std::string, std::string> before = Tree(out_.path());
  const UnitReport unit = Run({MakeUnit("unit", {{1, 8}})}).units.at(0);
  EXPECT_EQ(unit.result, UnitResult::kFailed);
  EXPECT_EQ(unit.errors, std::vector<std::string>{"Cannot write file | Nelze zapsat soubor " +
                                                  index + ": Is a directory | Je to složka"});
  EXPECT_EQ(unit.SpritesWritten(), 0u);
  EXPECT_EQ(Tree(out_.path()), before);
  EXPECT_FALSE(fs::exists(out_.path() / "unit" / "~orlanvex-unfinished"));
}

// A GIF copy that cannot be put in place (a file stands where the GIF folder
// goes) is left out of a staged unit, as out of any other: no reason to fail it.
TEST_F(UnitRun, StagedUnitWhoseGifCopyCannotBePlacedIsDoneWithoutIt) {
  request_.pack = true;
  request_.gif_copy = true;
  WriteWholeFile(Dir("unit_GIF"), "a file where the GIF folder goes");
  const UnitReport unit = Run({MakeUnit("unit", {{1, 8}})}).units.at(0);
  EXPECT_EQ(unit.result, UnitResult::kDone) << testing::PrintToString(unit.errors);
  EXPECT_EQ(Tree(Dir("unit")).size(), 6u) << "five sprites and liste.txt";
  EXPECT_EQ(ReadFile(Dir("unit_GIF")), "a file where the GIF folder goes");
  EXPECT_FALSE(fs::exists(out_.path() / "unit" / "~orlanvex-unfinished"));
}

// The GIF copies go into a folder beside the export folder, not inside it.
TEST_F(UnitRun, GifCopiesGoBesideTheExportFolder) {
  request_.gif_copy = true;
  const UnitReport unit = Run({MakeUnit("x", {{1, 8}})}).units.at(0);
  EXPECT_EQ(unit.result, UnitResult::kDone);
  EXPECT_TRUE(FileExists(Dir("x_GIF") + "/walk.gif"));
  EXPECT_FALSE(fs::exists(out_.path() / "x" / "_GIF"));
}

}  // namespace
}  // namespace orlanvex::test
