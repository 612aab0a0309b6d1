// The conversion run over a recording host, with a fake converter that copies
// ready-made GIFs: the outcome, the order of marks and log lines, liste.txt, the export folder, and
// what an escaping error leaves.
#include "run/conversion_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/convert.h"
#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "support/elapsed_line.h"
#include "support/file_bytes.h"
#include "support/gif_fixture.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConverting = "Converting ... | Převádim ...";
constexpr const char* kDone = "Done. | Hotovo.";
constexpr const char* kError = "Error !!! | Chyba !!!";

// A GIF of frame_count frames: purple with a green bar whose width grows with
// the frame, so every sprite has a width of its own.
void WriteUnitGif(const std::string& path, int frame_count) {
  GifFixture spec;
  spec.screen_width = 24;
  spec.screen_height = 10;
  spec.global_table = {{255, 0, 255}, {0, 200, 0}};
  for (int f = 0; f < frame_count; ++f) {
    GifFixtureFrame frame = SolidFrame(24, 10, 0);
    for (int x = 2; x < 2 + 1 + f % 20; ++x) frame.indices[4 * 24 + x] = 1;
    spec.frames.push_back(frame);
  }
  WriteGifFixture(path, spec);
}

// A program folder with the fake converter as "ffmpeg", a temp folder, and
// ready GIFs standing in for FLIC files.
class ConversionRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string converter = program_.Folder() + std::string(ConverterFileName());
    fs::copy_file(std::string(ORLANVEX_FAKE_CONVERTERS) + "/copy_input_gif", converter);
    chmod(converter.c_str(), 0755);
    env_.converter = ConverterKind::kFfmpeg;
    env_.program_folder = program_.Folder();
    env_.converter_folder = program_.Folder();
    env_.temp_folder = temp_.Folder();
    env_.search_path = "";
  }

  std::string Input(const std::string& name, int frame_count) {
    const std::string path = inputs_.Folder() + name;
    WriteUnitGif(path, frame_count);
    return path;
  }
  std::string export_dir() const { return program_.Folder() + "Export"; }

  TempDir program_, temp_, inputs_;
  RunEnvironment env_;
  RecordingHost host_;
  RunState state_;
};

TEST_F(ConversionRun, NoSlotFilledStillMakesFolderAndEmptyIndex) {
  EXPECT_EQ(RunConversion(host_, state_, env_).outcome, RunOutcome::kDone);
  EXPECT_TRUE(DirectoryExists(export_dir()));
  EXPECT_TRUE(FileExists(export_dir() + "/liste.txt"));
  EXPECT_EQ(fs::file_size(export_dir() + "/liste.txt"), 0u);
  ASSERT_EQ(host_.log.size(), 3u);
  EXPECT_EQ(host_.log[0], kConverting);
  EXPECT_EQ(host_.log[1], kDone);
  EXPECT_TRUE(IsElapsedLine(host_.log[2])) << host_.log[2];
  EXPECT_EQ(host_.progress, std::vector<int>{65});
  EXPECT_FALSE(host_.progress_error);
  EXPECT_TRUE(host_.commands_enabled);
  EXPECT_EQ(host_.calls.front(), "ExportName");
  EXPECT_EQ(host_.calls.back(), "SetCommandsEnabled 1");
}

TEST_F(ConversionRun, MissingConverterGivesOneLineAndNothingElse) {
  fs::remove(program_.Folder() + std::string(ConverterFileName()));
  fs::create_directory(program_.Folder() + std::string(ConverterFileName()));  // a folder won't do
  host_.slot_files[0] = Input("walk.gif", 16);
  for (bool failed_before : {false, true}) {
    RecordingHost host;
    host.slot_files = host_.slot_files;
    state_.convert_failed = failed_before;
    EXPECT_EQ(RunConversion(host, state_, env_).outcome, RunOutcome::kNoConverter);
    const std::string hint = ConverterHintLine(program_.Folder());
    EXPECT_EQ(host.log, (std::vector<std::string>{ConverterNotFoundLine(), hint}));
    EXPECT_EQ(ConverterNotFoundLine(), "File ffmpeg not found !!! | Soubor ffmpeg nenalezen !!!");
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"AppendLog " + ConverterNotFoundLine(), "AppendLog " + hint,
                                        "SetProgress 65", "SetProgressError"}));
    EXPECT_EQ(state_.convert_failed, failed_before);
  }
  EXPECT_FALSE(fs::exists(export_dir()));
}

TEST_F(ConversionRun, MarksGoConvertingPassedThenAllPlain) {
  host_.slot_files[1] = Input("run.gif", 16);
  RunConversion(host_, state_, env_);
  std::vector<std::string> marks;
  for (const auto& call : host_.calls) {
    if (call.starts_with("SetSlotMark")) marks.push_back(call);
  }
  std::vector<std::string> expected = {"SetSlotMark 1 Passed", "SetSlotMark 2 Converting",
                                       "SetSlotMark 2 Passed"};
  for (int slot = 3; slot <= 13; ++slot) {
    expected.push_back("SetSlotMark " + std::to_string(slot) + " Passed");
  }
  for (int slot = 1; slot <= 13; ++slot) {
    expected.push_back("SetSlotMark " + std::to_string(slot) + " Plain");
  }
  EXPECT_EQ(marks, expected);
  EXPECT_EQ(host_.progress, (std::vector<int>{5, 6, 7, 8, 9, 65}));
  EXPECT_EQ(state_.slot.anim_number, 5);
  EXPECT_EQ(state_.slot.export_dir, export_dir());
  EXPECT_EQ(state_.slot.gif_name, "run");
}

TEST_F(ConversionRun, FailedSlotAmongGoodOnesEndsWithTheErrorState) {
  host_.slot_files[0] = Input("walk.gif", 8);
  host_.slot_files[1] = inputs_.Folder() + "missing.gif";
  host_.slot_files[2] = Input("idle.gif", 16);
  EXPECT_EQ(RunConversion(host_, state_, env_).outcome, RunOutcome::kSlotFailed);
  EXPECT_TRUE(state_.convert_failed);
  for (const char* sprite : {"0_0.bmp", "4_0.bmp", "10_0.bmp", "10_1.bmp", "14_1.bmp"}) {
    EXPECT_TRUE(FileExists(export_dir() + "/" + sprite)) << sprite;
  }
  const std::string index = ReadFile(export_dir() + "/liste.txt");
  EXPECT_TRUE(index.starts_with("0:0\r\nCenterX:1\r\nCenterY:0\r\n")) << index;
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 3 * (5 + 10));
  EXPECT_TRUE(IsElapsedLine(host_.log.back()));
  const auto tail = std::vector<std::string>(host_.calls.end() - 5, host_.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "SetProgress 65", "SetProgressError", std::string("AppendLog ") + kError,
                      "AppendLog " + host_.log.back(), "SetCommandsEnabled 1"}));
  // A later good run says Done, though the bar stays in its error look.
  host_.slot_files[1] = host_.slot_files[0];
  EXPECT_EQ(RunConversion(host_, state_, env_).outcome, RunOutcome::kDone);
  EXPECT_FALSE(state_.convert_failed);
  EXPECT_EQ(host_.log[host_.log.size() - 2], kDone);
  EXPECT_TRUE(host_.progress_error);
}

TEST_F(ConversionRun, SecondRunIntoTheSameFolderListsOnlyItsOwnSprites) {
  host_.slot_files[0] = Input("walk.gif", 8);
  host_.slot_files[1] = Input("run.gif", 8);
  RunConversion(host_, state_, env_);
  host_.slot_files[0].reset();
  RunConversion(host_, state_, env_);
  const std::string index = ReadFile(export_dir() + "/liste.txt");
  EXPECT_TRUE(index.starts_with("5:0\r\n"));
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 15);
  EXPECT_TRUE(FileExists(export_dir() + "/0_0.bmp"));  // the first run's files stay
}

TEST_F(ConversionRun, ExportNameIsTakenAsItStands) {
  host_.slot_files[0] = Input("walk.gif", 8);
  host_.export_name = "";
  RunConversion(host_, state_, env_);
  EXPECT_TRUE(FileExists(program_.Folder() + "liste.txt"));
  EXPECT_TRUE(FileExists(program_.Folder() + "0_0.bmp"));

  host_.export_name = "first/second/third";
  RunConversion(host_, state_, env_);
  EXPECT_TRUE(FileExists(program_.Folder() + "first/second/third/liste.txt"));
  EXPECT_TRUE(FileExists(program_.Folder() + "first/second/third/0_0.bmp"));
  EXPECT_TRUE(IsElapsedLine(host_.log.back()));
}

TEST_F(ConversionRun, SlotPickedDuringTheRunIsConvertedInTheSameRun) {
  host_.slot_files[4] = Input("alert.gif", 8);
  const std::string liedown = Input("liedown.gif", 8);
  host_.on_pump = [&] { host_.slot_files[11] = liedown; };
  RunConversion(host_, state_, env_);
  EXPECT_TRUE(FileExists(export_dir() + "/55_0.bmp"));
  EXPECT_EQ(state_.slot.anim_number, 55);
}

// The mend: an error escaping a slot gives the commands back and clears the
// marks, writes no index and no closing lines, and passes on unchanged.
TEST_F(ConversionRun, ErrorEscapingASlotGivesTheWindowBack) {
  host_.slot_files[0] = Input("walk.gif", 8);
  host_.slot_files[1] = Input("run.gif", 8);
  host_.on_pump = [&] {
    if (host_.marks[1] == SlotMark::kConverting) throw Error("run.gif: boom");
  };
  EXPECT_THROW(
      {
        try {
          RunConversion(host_, state_, env_);
        } catch (const Error& error) {
          EXPECT_STREQ(error.what(), "run.gif: boom");
          throw;
        }
      },
      Error);
  EXPECT_TRUE(host_.commands_enabled);
  for (SlotMark mark : host_.marks) EXPECT_EQ(mark, SlotMark::kPlain);
  EXPECT_FALSE(FileExists(export_dir() + "/liste.txt"));
  EXPECT_EQ(host_.log.back().find("fake converter"), 0u);  // no closing lines
  EXPECT_EQ(std::count(host_.progress.begin(), host_.progress.end(), 65), 0);
}

TEST_F(ConversionRun, IndexFileThatCannotBeWrittenEndsTheRunTheSameWay) {
  fs::create_directories(export_dir() + "/liste.txt");  // a folder where the file should go
  host_.slot_files[0] = Input("walk.gif", 8);
  EXPECT_THROW(RunConversion(host_, state_, env_), Error);
  EXPECT_TRUE(host_.commands_enabled);
  for (SlotMark mark : host_.marks) EXPECT_EQ(mark, SlotMark::kPlain);
  EXPECT_EQ(std::count(host_.log.begin(), host_.log.end(), kDone), 0);
}

// Sprites an earlier run left that this run does not write: counted, and
// removed only when asked; other files and names of another pattern stay.
TEST_F(ConversionRun, StaleSpritesAreCountedAndRemovedOnlyWhenAsked) {
  const std::vector<std::string> stale = {"0_1.bmp", "40_0.bmp"};
  const std::vector<std::string> kept = {"05_0.bmp", "notes.bmp", "5_0.bmp.bak", "liste.txt"};
  host_.slot_files[0] = Input("walk.gif", 8);
  for (bool remove : {false, true}) {
    fs::create_directories(export_dir() + "/41_0.bmp");  // a folder is no sprite
    for (const auto& name : stale) WriteWholeFile(export_dir() + "/" + name, "old");
    for (const auto& name : kept) WriteWholeFile(export_dir() + "/" + name, "mine");
    env_.remove_stale_sprites = remove;
    const RunReport report = RunConversion(host_, state_, env_);
    EXPECT_EQ(report.SpritesWritten(), 5u);
    EXPECT_EQ(report.removed_sprites, remove ? 2u : 0u);
    EXPECT_EQ(report.stale_sprites, remove ? std::vector<std::string>{} : stale);
    for (const auto& name : stale) EXPECT_EQ(FileExists(export_dir() + "/" + name), !remove);
    for (const auto& name : kept) EXPECT_TRUE(FileExists(export_dir() + "/" + name)) << name;
    EXPECT_TRUE(DirectoryExists(export_dir() + "/41_0.bmp"));
    EXPECT_TRUE(FileExists(export_dir() + "/0_0.bmp"));
  }
}

// The report says what each filled slot gave, so that a front end can tell
// a slot that gave nothing from one that gave its sprites.
TEST_F(ConversionRun, ReportNamesTheSlotsAndWhatTheyGave) {
  host_.slot_files[0] = Input("walk.gif", 12);
  host_.slot_files[2] = Input("idle.gif", 7);
  const RunReport report = RunConversion(host_, state_, env_);
  EXPECT_EQ(report.outcome, RunOutcome::kDone);
  EXPECT_EQ(report.export_dir, export_dir());
  ASSERT_EQ(report.converted.size(), 2u);
  EXPECT_EQ(report.converted[0].slot, 1);
  EXPECT_EQ(report.converted[0].source_path, *host_.slot_files[0]);
  EXPECT_EQ(report.converted[0].result.frame_count, 12u);
  EXPECT_EQ(report.converted[1].slot, 3);
  EXPECT_EQ(report.converted[1].result.frame_count, 7u);
  EXPECT_TRUE(report.converted[1].result.sprite_files.empty());
  EXPECT_EQ(report.SpritesWritten(), 5u);
  EXPECT_TRUE(report.SlotWithoutSprites());
}

// Each slot's sprites are told as the slot ends, before the next slot shows
// as converting, slot after slot and through the worker pool alike: the
// sheet reads them while the run goes on.
TEST_F(ConversionRun, EachSlotsSpritesAreToldAsItEnds) {
  host_.slot_files[0] = Input("walk.gif", 12);
  host_.slot_files[2] = Input("idle.gif", 7);
  host_.slot_files[4] = Input("alert.gif", 9);
  for (int jobs : {0, 2}) {
    env_.jobs = jobs;
    host_.calls.clear();
    host_.sprites_written.clear();
    const RunReport report = RunConversion(host_, state_, env_);
    ASSERT_EQ(report.converted.size(), 3u);
    ASSERT_EQ(host_.sprites_written.size(), 3u) << jobs << " jobs";
    for (std::size_t i = 0; i < 3; ++i) {
      std::vector<std::string> expected = {export_dir()};
      const auto& names = report.converted[i].result.sprite_files;
      expected.insert(expected.end(), names.begin(), names.end());
      EXPECT_EQ(host_.sprites_written[i], expected) << jobs << " jobs, slot " << i;
    }
    const auto at = [this](const std::string& call) {
      return std::find(host_.calls.begin(), host_.calls.end(), call) - host_.calls.begin();
    };
    EXPECT_LT(at("SlotSpritesWritten 5"), at("SetSlotMark 3 Converting")) << jobs << " jobs";
    EXPECT_LT(at("SlotSpritesWritten 0"), at("SetSlotMark 5 Converting")) << jobs << " jobs";
  }
}

// "x/" and "x" name the same folder, and its GIF copies go beside it.
TEST_F(ConversionRun, TrailingSeparatorsNameTheSameFolder) {
  host_.slot_files[0] = Input("walk.gif", 8);
  host_.gif_copy = true;
  for (const std::string name : {"x", "x/", "x//", "y/x/..//"}) {
    host_.export_name = name;
    const RunReport named = RunConversion(host_, state_, env_);
    const std::string expected = program_.Folder() + (name.starts_with("y") ? "y" : "x");
    EXPECT_EQ(named.export_dir, expected) << name;
    EXPECT_TRUE(FileExists(expected + "/liste.txt")) << name;
    EXPECT_TRUE(FileExists(expected + "_GIF/walk.gif")) << name;
  }
  EXPECT_FALSE(fs::exists(program_.Folder() + "x/_GIF"));
}

// A folder that cannot be made is reported before the converter runs and
// before the window's commands are taken away, naming the folder and why.
TEST_F(ConversionRun, ExportFolderThatCannotBeMadeStopsBeforeAnyWork) {
  WriteWholeFile(program_.Folder() + "file.txt", "mine");
  host_.slot_files[0] = Input("walk.gif", 8);
  host_.export_name = "file.txt/sub";
  try {
    RunConversion(host_, state_, env_);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(
        error.what(),
        ("Cannot create folder " + program_.Folder() + "file.txt/sub: Not a directory").c_str());
  }
  EXPECT_TRUE(host_.log.empty());
  EXPECT_EQ(host_.pumps, 0);  // the converter never ran
  EXPECT_TRUE(host_.commands_enabled);
  EXPECT_EQ(ReadFile(program_.Folder() + "file.txt"), "mine");
}

}  // namespace
}  // namespace orlanvex::test
