/*
 * Runs Convert for one slot at a time, with small fake converter programs in place of ffmpeg, and
 * checks what is left behind: sprite files, index lines, log lines, progress calls and the
 * temporary GIF. A test builds an animation in memory, writes it as a GIF and names that file in
 * an environment variable; the fake converter copies it to where Convert looks for its output. The
 * figure's width gives the frame number, so a sprite taken from the wrong frame fails the byte
 * comparison. The fixture gathers index lines over successive slots, while the result holds only
 * the last slot.
 */
#include "convert/convert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "image/bmp_writer.h"
#include "image/gif_reader.h"
#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/gif_fixture.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

using test::EncodeGifFixture;
using test::EntryNames;
using test::GifFixture;
using test::GifFixtureFrame;
using test::ReadFileBytes;
using test::RecordingHost;
using test::TempDir;
using test::WriteGifFixture;

// Must be the same name that the copy_gif_from_env program reads; the converter gets it by
// inheriting this process's environment.
constexpr const char* kFakeGifVariable = "ORLANVEX_FAKE_GIF";
// Wide enough for the longest animation here: frame 42 of 43 draws a figure 43 pixels wide, and
// more than 48 would spill into the next row. Of the three rows only the middle one holds the
// figure, so the crop has to trim above and below it as well.
constexpr int kScreenWidth = 48;
constexpr int kScreenHeight = 3;

// Indices into kTable, so the two must keep the same order. The fourth table entry is there
// because a GIF colour table holds a power of two of colours; no frame here uses it.
enum : std::uint8_t { kPurple, kFigure, kDark };
const std::vector<Rgb> kTable = {{255, 0, 255}, {40, 160, 32}, {3, 3, 3}, {0, 0, 0}};
const Argb kFigureArgb = MakeArgb(40, 160, 32);

std::string FakeConverter(const char* name) {
  return std::string(ORLANVEX_FAKE_CONVERTERS) + kPathSeparator + name;
}

// Frame i shows a figure i + 1 pixels wide, so every sprite tells which frame it came from.
GifFixtureFrame FrameOfWidth(int i) {
  GifFixtureFrame frame;
  frame.width = kScreenWidth;
  frame.height = kScreenHeight;
  frame.indices.assign(kScreenWidth * kScreenHeight, kPurple);
  // Starting kScreenWidth entries in puts the figure at the left end of the middle row.
  std::fill_n(frame.indices.begin() + kScreenWidth, i + 1, kFigure);
  return frame;
}

GifFixture Animation(int frame_count) {
  GifFixture spec;
  spec.screen_width = kScreenWidth;
  spec.screen_height = kScreenHeight;
  spec.global_table = kTable;
  for (int i = 0; i < frame_count; ++i) spec.frames.push_back(FrameOfWidth(i));
  return spec;
}

// What the crop should leave of FrameOfWidth(i): purple has no green and is cut away on all sides,
// which leaves i + 1 figure pixels in one row. Frame 3 gives a 4 x 1 sprite.
Surface32 SpriteOfFrame(int i) {
  Surface32 sprite(i + 1, 1);
  sprite.Clear(kFigureArgb);
  return sprite;
}

// One sprite number and the frames its sprites come from, in order.
struct Row {
  int sprite_number;
  std::vector<int> frames;
};

// Sets up a slot whose export folder, temporary folder and source path all lie in one temporary
// directory. unit.flc itself is not created, as the fake converters do without it; a test that
// needs its header read has to put a file there first.
class ConvertTest : public testing::Test {
 protected:
  void SetUp() override {
    export_dir_ = dir_.Folder() + "Export";
    ASSERT_TRUE(ForceDirectories(export_dir_));
    job_.source_path = dir_.Folder() + "unit.flc";
    job_.export_dir = export_dir_;
    setup_.converter = ConverterKind::kFfmpeg;
    setup_.converter_path = FakeConverter("copy_gif_from_env");
    setup_.temp_folder = dir_.Folder();
    setup_.preview = host_.Preview();
  }

  // Has to follow setup_.temp_folder: with another folder, the checks that the temporary GIF is
  // gone would pass without proving anything.
  std::string TempGif() const { return dir_.Folder() + kTempGifName; }

  // The fake converter will copy this file to the temporary GIF.
  void ConverterWrites(const std::string& source) {
    ASSERT_EQ(setenv(kFakeGifVariable, source.c_str(), 1), 0);
  }

  std::string SourceGif(const GifFixture& spec, const std::string& name = "source.gif") {
    const std::string path = dir_.Folder() + name;
    WriteGifFixture(path, spec);
    return path;
  }

  void ConvertAnimation(const GifFixture& spec, std::uint8_t anim_number,
                        const std::string& gif_name = "unit") {
    ConverterWrites(SourceGif(spec));
    ConvertSlot(anim_number, gif_name);
  }

  // Runs the slot without touching the environment variable, for tests that choose another fake
  // converter or have set the source themselves. Index lines are added to those of earlier slots.
  // If Convert throws, neither result_ nor index_ changes.
  void ConvertSlot(std::uint8_t anim_number, const std::string& gif_name = "unit") {
    job_.anim_number = anim_number;
    job_.gif_name = gif_name;
    result_ = Convert(job_, host_, setup_);
    index_.insert(index_.end(), result_.index_lines.begin(), result_.index_lines.end());
  }

  // Every sprite file byte for byte, no others, and the index lines in schedule order.
  void ExpectSprites(const std::vector<Row>& rows) {
    // File names go into a set because a folder listing has no order of its own, while index lines
    // go into a list because their order is part of what is checked. With no rows, both must be
    // empty.
    std::set<std::string> expected_files;
    IndexLines expected_index;
    for (const Row& row : rows) {
      for (std::size_t n = 0; n < row.frames.size(); ++n) {
        const std::string name =
            std::to_string(row.sprite_number) + "_" + std::to_string(n) + ".bmp";
        expected_files.insert(name);
        EXPECT_EQ(ReadFileBytes(export_dir_ + kPathSeparator + name),
                  EncodeSpriteFile(SpriteOfFrame(row.frames[n])))
            << name;
        expected_index.push_back(std::to_string(row.sprite_number) + ":" + std::to_string(n));
        // Half the sprite's width, rounded down: frame 3 is 4 wide and gives 2, frame 4 is 5 wide
        // and gives 2 as well. The height is 1, so CenterY is 0.
        expected_index.push_back("CenterX:" + std::to_string((row.frames[n] + 1) / 2));
        expected_index.push_back("CenterY:0");
      }
    }
    EXPECT_EQ(EntryNames(export_dir_), expected_files);
    EXPECT_EQ(index_, expected_index);
  }

  // Keeps the order in which the host was called. A call that starts with two of the prefixes is
  // listed twice, so pass prefixes that do not overlap.
  std::vector<std::string> CallsNamed(std::initializer_list<std::string> prefixes) const {
    std::vector<std::string> out;
    for (const auto& call : host_.calls) {
      for (const auto& prefix : prefixes) {
        if (call.starts_with(prefix)) out.push_back(call);
      }
    }
    return out;
  }

  TempDir dir_;
  std::string export_dir_;
  RecordingHost host_;
  IndexLines index_;
  SlotJob job_;
  ConvertResult result_;
  ConvertSetup setup_;
};

// anim_number is the slot's first sprite number; the five rows count up from it. The printer makes
// a failure show the case's name instead of the struct's bytes.
struct ScheduleCase {
  const char* name;
  int frame_count;
  std::uint8_t anim_number;
  std::vector<Row> rows;
  friend void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.name; }
};

// ConvertTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ConvertScheduleTest : public ConvertTest, public testing::WithParamInterface<ScheduleCase> {};

TEST_P(ConvertScheduleTest, SpritesIndexLinesAndProgress) {
  const ScheduleCase& c = GetParam();
  ConvertAnimation(Animation(c.frame_count), c.anim_number);

  ExpectSprites(c.rows);
  EXPECT_EQ(host_.blocks, 5) << "an empty block is done too";
  // Holds for the 7-frame case too: an animation too short to give a sprite is still a success,
  // not a failure.
  EXPECT_EQ(result_.status, ConvertStatus::kConverted);
  EXPECT_EQ(result_.frame_count, static_cast<std::size_t>(c.frame_count));
  std::vector<std::string> written;
  for (const Row& row : c.rows) {
    for (std::size_t n = 0; n < row.frames.size(); ++n) {
      written.push_back(std::to_string(row.sprite_number) + "_" + std::to_string(n) + ".bmp");
    }
  }
  // Files are reported in the order of the schedule, not sorted by name or by source frame.
  EXPECT_EQ(result_.sprite_files, written);
  EXPECT_FALSE(FileExists(TempGif()));
  EXPECT_FALSE(DirectoryExists(export_dir_ + "_GIF"));
  EXPECT_EQ(host_.log.at(0).find("fake converter"), 0u);
}

// The frames fall into eight equal groups, the remainder left out, and the five rows take groups
// 1, 0, 7, 6 and 5. With 43 frames a group is 43 / 8 = 5 frames, so row 42 takes group 7, frames
// 35 to 39, and frames 40 to 42 go unused. Seven frames make groups of 0.
INSTANTIATE_TEST_SUITE_P(
    FrameCounts, ConvertScheduleTest,
    testing::Values(ScheduleCase{"RunSlot24Frames",
                                 24,
                                 5,
                                 {{5, {3, 4, 5}},
                                  {6, {0, 1, 2}},
                                  {7, {21, 22, 23}},
                                  {8, {18, 19, 20}},
                                  {9, {15, 16, 17}}}},
                    ScheduleCase{"DieSlot43Frames",
                                 43,
                                 40,
                                 {{40, {5, 6, 7, 8, 9}},
                                  {41, {0, 1, 2, 3, 4}},
                                  {42, {35, 36, 37, 38, 39}},
                                  {43, {30, 31, 32, 33, 34}},
                                  {44, {25, 26, 27, 28, 29}}}},
                    ScheduleCase{
                        "WalkSlot16Frames",
                        16,
                        0,
                        {{0, {2, 3}}, {1, {0, 1}}, {2, {14, 15}}, {3, {12, 13}}, {4, {10, 11}}}},
                    ScheduleCase{"SevenFramesGiveNoSprite", 7, 5, {}}),
    [](const auto& info) { return info.param.name; });

// Mended: neither a frame without green nor a list item without an image ends
// the run; each gives a 1 x 1 black sprite and N stays contiguous.
TEST_F(ConvertTest, EmptyFrameAndItemWithoutImageGiveBlackPixelSprites) {
  // Seven images and the trailing comment count as eight items, one for each group. Were only
  // images counted, 7 / 8 = 0 would give no sprites at all.
  GifFixture spec = Animation(7);
  spec.frames[1].indices.assign(kScreenWidth * kScreenHeight, kPurple);  // row 1, 5_0
  spec.comment_after_last_image = true;  // item 7 has no image: row 3, 7_0
  ConvertAnimation(spec, 5);

  Surface32 black(1, 1);
  black.Clear(kOpaqueBlack);
  for (const char* name : {"5_0.bmp", "7_0.bmp"}) {
    EXPECT_EQ(ReadFileBytes(export_dir_ + kPathSeparator + name), EncodeSpriteFile(black)) << name;
  }
  EXPECT_EQ(EntryNames(export_dir_),
            (std::set<std::string>{"5_0.bmp", "6_0.bmp", "7_0.bmp", "8_0.bmp", "9_0.bmp"}));
  // 6_0 is frame 0, 1 pixel wide, so its centre is 0; 8_0 is frame 6, 7 wide, and 9_0 is frame 5,
  // 6 wide, and both halve to 3.
  EXPECT_EQ(index_, (IndexLines{"5:0", "CenterX:0", "CenterY:0", "6:0", "CenterX:0", "CenterY:0",
                                "7:0", "CenterX:0", "CenterY:0", "8:0", "CenterX:3", "CenterY:0",
                                "9:0", "CenterX:3", "CenterY:0"}));
  EXPECT_EQ(host_.shown.size(), 5u);
}

// The setup's near-black option, on or off, holds for every sprite of the slot.
TEST_F(ConvertTest, NearBlackOptionOfTheSetup) {
  GifFixture spec = Animation(8);
  // This replaces the figure's first pixel. The dark colour has some green, so the crop keeps it
  // and the sprite's size stays the same; in 6_0, from frame 0, it is the whole sprite.
  for (auto& frame : spec.frames) frame.indices[kScreenWidth] = kDark;  // (3, 3, 3) at the left
  for (const bool near_black : {true, false}) {
    setup_.near_black = near_black;
    ConvertAnimation(spec, 5);
    for (const auto& [name, frame] : {std::pair{"5_0.bmp", 1}, std::pair{"6_0.bmp", 0}}) {
      Surface32 sprite = SpriteOfFrame(frame);
      sprite.SetPixel(0, 0, near_black ? 0xFF080808 : MakeArgb(3, 3, 3));
      EXPECT_EQ(ReadFileBytes(export_dir_ + kPathSeparator + name), EncodeSpriteFile(sprite))
          << name << (near_black ? " on" : " off");
    }
  }
}

// The second animation is shorter than the first, so comparing whole files also shows that nothing
// of the earlier copy is left at the end. The copy must be the converter's own bytes, not a GIF
// encoded again.
TEST_F(ConvertTest, GifCopyCreatesTheFolderAndReplacesAnEarlierCopy) {
  setup_.gif_copy = true;
  const std::string copy = export_dir_ + "_GIF" + kPathSeparator + "run.gif";
  ConvertAnimation(Animation(16), 5, "run");
  EXPECT_EQ(ReadFileBytes(copy), EncodeGifFixture(Animation(16)));

  index_.clear();
  ConvertAnimation(Animation(8), 5, "run");
  EXPECT_EQ(ReadFileBytes(copy), EncodeGifFixture(Animation(8)));
  EXPECT_FALSE(FileExists(TempGif()));
}

// Were the old file left in place, its 24 frames would pass for this run's output and give 15
// sprites from another unit.
TEST_F(ConvertTest, StaleTemporaryGifIsDeletedBeforeTheConverterRuns) {
  WriteGifFixture(TempGif(), Animation(24));
  setup_.converter_path = FakeConverter("writes_no_gif");
  ConvertSlot(5);

  EXPECT_EQ(host_.log.back(), kFileErrorLine);
  EXPECT_EQ(result_.status, ConvertStatus::kFailed);
  EXPECT_TRUE(EntryNames(export_dir_).empty());
  EXPECT_TRUE(index_.empty());
}

// The GIF copy is switched on to show that its folder is not created before there is a GIF to put
// in it.
TEST_F(ConvertTest, NoGifReportsTheFileErrorAndDoesNothingElse) {
  setup_.converter_path = FakeConverter("writes_no_gif");
  setup_.gif_copy = true;
  ConvertSlot(5);

  EXPECT_EQ(host_.log,
            (std::vector<std::string>{"fake converter: cannot read the input", kFileErrorLine}));
  EXPECT_EQ(result_.status, ConvertStatus::kFailed);
  EXPECT_EQ(CallsNamed({"BlockDone", "Preview"}), std::vector<std::string>{});
  EXPECT_TRUE(index_.empty());
  EXPECT_FALSE(DirectoryExists(export_dir_ + "_GIF"));
}

// The reason the converter did not start comes before the file-error line,
// so the log does not blame the FLIC file alone.
TEST_F(ConvertTest, AConverterThatCannotStartSaysWhyBeforeTheFileError) {
  struct Case {
    const char* name;
    std::string converter;
    const char* reason;
  };
  // The two ways a start can fail: no file at that path, and a file without execute permission.
  // The log line must begin with the converter's path, so the user can see which program is meant.
  const Case cases[] = {
      {"missing", dir_.Folder() + "no-such-converter",
       "No such file or directory | Soubor nebo složka neexistuje"},
      {"not executable", FakeConverter("not_executable"), "Permission denied | Přístup odepřen"},
  };
  for (const Case& c : cases) {
    host_.log.clear();
    setup_.converter_path = c.converter;
    ConvertSlot(0);
    EXPECT_EQ(host_.log, (std::vector<std::string>{
                             c.converter + ": cannot be started | nelze spustit: " + c.reason,
                             kFileErrorLine}))
        << c.name;
    EXPECT_EQ(result_.status, ConvertStatus::kFailed) << c.name;
  }
}

// A converter that runs past its time limit is stopped, and the slot fails
// with a line that says so before the file error.
TEST_F(ConvertTest, AConverterPastItsTimeLimitIsStoppedAndTheSlotFails) {
  setup_.converter_path = FakeConverter("never_ends");
  // A short limit keeps the test quick; the number also appears in the expected log line, so
  // change both together.
  setup_.converter_limits.wall_time = std::chrono::seconds(1);
  ConvertSlot(0);
  ASSERT_EQ(host_.log.size(), 3u);  // the pid it printed, the stop, the file error
  EXPECT_EQ(host_.log[1], setup_.converter_path +
                              ": stopped after 1 s, far longer than any unit takes | zastaven po "
                              "1 s, mnohem déle, než trvá kterákoli jednotka");
  EXPECT_EQ(host_.log[2], kFileErrorLine);
  EXPECT_EQ(result_.status, ConvertStatus::kFailed);
}

// A header whose picture our own reader refuses for its size is not handed
// to the converter: it would take the machine's memory for it.
TEST_F(ConvertTest, APictureTooLargeForOurLimitIsNotHandedToTheConverter) {
  std::filesystem::copy_file(
      std::string(ORLANVEX_TEST_DATA) + "/flic_crashers/frame_65535x65535.flc", job_.source_path);
  setup_.converter_path = FakeConverter("record_arguments");
  ConvertSlot(0);
  // The whole log is compared: this refusal gives its own reason and is not followed by the
  // general file-error line.
  EXPECT_EQ(host_.log, std::vector<std::string>{job_.source_path +
                                                ": the picture its header gives is larger than "
                                                "any converter is handed | obrázek podle hlavičky "
                                                "je větší, než jaký se převodníku předá"});
  EXPECT_EQ(result_.status, ConvertStatus::kFailed);
}

// A successful slot adds no lines of its own, so the log stays empty. The 15 index lines, three
// for each of five sprites, show that the conversion did run.
TEST_F(ConvertTest, ConverterOutputStaysOutOfTheLogWhenAskedTo) {
  setup_.log_converter_output = false;
  ConvertAnimation(Animation(8), 0);
  EXPECT_TRUE(host_.log.empty());
  EXPECT_EQ(index_.size(), 15u);
}

// Slot 0 succeeds first, so there are sprites and index lines that the failing slot 5 could spoil.
// The temporary file must be deleted on this path too.
TEST_F(ConvertTest, TemporaryFileThatIsNoGifFailsTheSlotAndEarlierSpritesStay) {
  ConvertAnimation(Animation(8), 0);
  const std::set<std::string> walk_sprites = EntryNames(export_dir_);
  const IndexLines walk_index = index_;

  const std::string text = dir_.Folder() + "not-a-gif.txt";
  WriteWholeFile(text, "this is text\n");
  ConverterWrites(text);
  host_.log.clear();
  ConvertSlot(5);
  EXPECT_EQ(result_.status, ConvertStatus::kFailed);
  // Named by the slot's FLIC file: the temporary GIF means nothing to the user.
  ASSERT_GE(host_.log.size(), 2u);
  EXPECT_EQ(
      std::vector<std::string>(host_.log.end() - 2, host_.log.end()),
      (std::vector<std::string>{job_.source_path + ": Invalid GIF signature", kFileErrorLine}));
  EXPECT_EQ(EntryNames(export_dir_), walk_sprites);
  EXPECT_EQ(index_, walk_index);
  EXPECT_FALSE(FileExists(TempGif()));
}

// Unlike a converter failure, which comes back as kFailed, this one leaves Convert as an
// exception. 5_0.bmp is the first sprite written, so no block is finished and no index line
// reaches the caller.
TEST_F(ConvertTest, SpriteThatCannotBeWrittenRaisesAnErrorNamingIt) {
  job_.export_dir = dir_.Folder() + "Missing";
  const std::string first_sprite = job_.export_dir + kPathSeparator + "5_0.bmp";
  try {
    ConvertAnimation(Animation(8), 5);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find(first_sprite), std::string::npos) << e.what();
  }
  EXPECT_TRUE(index_.empty());
  EXPECT_EQ(host_.blocks, 0);
}

}  // namespace
}  // namespace orlanvex
