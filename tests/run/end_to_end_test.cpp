// End to end with the real converter: FLIC files from our writer go through
// the run (and through orlanvex-cli) into sprite files, and every sprite is
// compared pixel for pixel with what its FLIC frame must give, worked out
// here from the frame's palette indices on their own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "convert/ffmpeg_program.h"
#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "image/gif_reader.h"
#include "platform/file_system.h"
#include "run/unit_run.h"
#include "samples/unit_animation.h"
#include "support/cli_runner.h"
#include "support/elapsed_line.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/own_processes.h"
#include "support/recording_host.h"
#include "support/run_program.h"
#include "support/scoped_variable.h"
#include "support/summary_line.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConverterFolder = "/usr/bin";

struct Sprite {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // ARGB, top row first
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// What a FLIC frame must become: cropped to the pixels with green, the
// background (no green, or the purple family) black, then the near-black and
// near-white pass on the packed value. A frame without green gives 1 x 1 black.
Sprite ExpectedSprite(const FlicSpec& spec, const std::vector<std::uint8_t>& frame,
                      bool near_black) {
  int left = spec.width, top = spec.height, right = -1, bottom = -1;
  for (int y = 0; y < spec.height; ++y) {
    for (int x = 0; x < spec.width; ++x) {
      if (spec.palette[frame[y * spec.width + x]].g == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {1, 1, {0xFF000000}};
  Sprite sprite{right - left + 1, bottom - top + 1, {}};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const Rgb c = spec.palette[frame[y * spec.width + x]];
      std::uint32_t argb = 0xFF000000u | c.r << 16 | c.g << 8 | c.b;
      if (c.g == 0 || (c.r == 255 && c.b == 255 && c.g != 255)) argb = 0xFF000000;
      if (near_black && argb != 0xFF000000 && argb <= 0xFF070707) argb = 0xFF080808;
      if (near_black && argb != 0xFF000000 && argb >= 0xFFF8F8F8) argb = 0xFFF7F7F7;
      sprite.pixels.push_back(argb);
    }
  }
  return sprite;
}

// Reads a sprite file, checking the header fields that describe it.
Sprite ReadSprite(const std::string& path) {
  const std::string bytes = ReadFile(path);
  Sprite sprite;
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) {
    ADD_FAILURE() << path << ": no sprite file";
    return sprite;
  }
  sprite.width = static_cast<std::int32_t>(Le32(bytes, 18));
  sprite.height = -static_cast<std::int32_t>(Le32(bytes, 22));
  EXPECT_EQ(Le32(bytes, 2), bytes.size()) << path;
  EXPECT_EQ(Le32(bytes, 10), 54u) << path;
  EXPECT_EQ(Le32(bytes, 28) & 0xFFFF, 32u) << path;
  EXPECT_EQ(bytes.size(), 54u + 4u * sprite.width * sprite.height) << path;
  for (std::size_t at = 54; at + 4 <= bytes.size(); at += 4)
    sprite.pixels.push_back(Le32(bytes, at));
  return sprite;
}

// The schedule, worked out here: blocks 1, 0, 7, 6, 5 become sprite numbers
// anim + 0 ... 4. Returns the index lines the slot must add.
// One direction (directions 1) gives all its frames under every sprite number.
std::vector<std::string> ExpectSlotSprites(const std::string& export_dir, const FlicSpec& spec,
                                           int anim_number, bool near_black, int directions = 8) {
  const int n = static_cast<int>(spec.frames.size()) / directions;
  const int blocks[] = {1, 0, 7, 6, 5};
  std::vector<std::string> index;
  for (int row = 0; row < 5; ++row) {
    for (int k = 0; k < n; ++k) {
      const std::string name = std::to_string(anim_number + row) + "_" + std::to_string(k);
      const int block = directions == 1 ? 0 : blocks[row];
      const Sprite expected = ExpectedSprite(spec, spec.frames[block * n + k], near_black);
      EXPECT_TRUE(ReadSprite(export_dir + "/" + name + ".bmp") == expected) << name;
      index.push_back(std::to_string(anim_number + row) + ":" + std::to_string(k));
      index.push_back("CenterX:" + std::to_string(expected.width / 2));
      index.push_back("CenterY:0");
    }
  }
  return index;
}

std::string IndexText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(ToFsPath(folder))) {
    names.push_back(FromFsPath(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The same file names in both folders, each file byte for byte the same.
void ExpectSameFiles(const std::string& folder, const std::string& other) {
  const std::vector<std::string> files = FilesIn(other);
  EXPECT_EQ(FilesIn(folder), files);
  for (const std::string& name : files) {
    EXPECT_TRUE(ReadFile(folder + name) == ReadFile(other + name)) << name;
  }
}

// A single run through ConvertUnits with the real converter from /usr/bin.
class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    request_.converter = ConverterKind::kFfmpeg;
    request_.program_folder = program_.Folder();
    request_.search_path = kConverterFolder;
    request_.jobs = 2;
    unit_.export_dir = export_dir();
  }
  std::string Flic(int slot, const std::string& name, const FlicSpec& spec) {
    const std::string path = inputs_.Folder() + name;
    WriteFlicFile(path, spec);
    Fill(slot, path);
    specs_[slot] = spec;
    return path;
  }
  void Fill(int slot, const std::string& path) {
    unit_.filled.push_back({slot, path, SlotSource::kGivenFile});
    std::sort(unit_.filled.begin(), unit_.filled.end(),
              [](const UnitSlot& a, const UnitSlot& b) { return a.slot < b.slot; });
  }
  UnitReport Run() {
    request_.units = {unit_};
    return ConvertUnits(host_, request_).units.at(0);
  }
  // The run's work shown at its end: done of the blocks to do.
  std::pair<std::size_t, std::size_t> BlocksShown() const {
    return {host_.last_blocks_done, host_.last_blocks_total};
  }
  std::string export_dir() const { return program_.Folder() + "Export"; }
  // Checks every slot's sprites and the whole of liste.txt.
  void ExpectAllSprites(const std::string& export_dir, bool near_black = true) {
    std::vector<std::string> index;
    for (const auto& [slot, spec] : specs_) {
      const auto lines = ExpectSlotSprites(export_dir, spec, 5 * (slot - 1), near_black);
      index.insert(index.end(), lines.begin(), lines.end());
    }
    EXPECT_EQ(ReadFile(export_dir + "/liste.txt"), IndexText(index));
  }

  TempDir program_, temp_, inputs_;
  ScopedVariable tmpdir_{"TMPDIR", temp_.Folder()};  // the run's private folder goes here
  RunRequest request_;
  Unit unit_;
  RecordingRunHost host_;
  std::map<int, FlicSpec> specs_;
};

TEST_F(EndToEnd, RunSlotWithTwentyFourFrames) {
  Flic(2, "run.flc", UnitFlic(64, 48, 24));
  const UnitReport report = Run();
  std::vector<std::string> expected_files = {"liste.txt"};
  for (int sprite = 5; sprite <= 9; ++sprite) {
    for (int k = 0; k < 3; ++k)
      expected_files.push_back(std::to_string(sprite) + "_" + std::to_string(k) + ".bmp");
  }
  std::sort(expected_files.begin(), expected_files.end());
  EXPECT_EQ(FilesIn(export_dir()), expected_files);
  EXPECT_EQ(BlocksShown(), (std::pair<std::size_t, std::size_t>{5, 5}));
  ExpectAllSprites(export_dir());
  const std::string index = ReadFile(export_dir() + "/liste.txt");
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 45);
  EXPECT_EQ(host_.log.front(), "Converting ... | Převádim ...");
  EXPECT_EQ(host_.log[host_.log.size() - 2], "Done. | Hotovo.");
  EXPECT_EQ(report.result, UnitResult::kDone);
  EXPECT_TRUE(fs::is_empty(temp_.path())) << "no temp.gif, no temporary folder left";
}

// 43 frames (three left over), a ring frame on 16, 7 frames (no block at
// all), a palette that repeats a colour, and background-only frames at the
// end of a death animation.
TEST_F(EndToEnd, SeveralSlotsWithTheQuirksRealFilesHave) {
  FlicSpec walk = UnitFlic(64, 48, 43);
  walk.palette[200] = walk.palette[9];  // a colour that stands twice in the palette
  for (auto& frame : walk.frames) std::fill(frame.begin(), frame.begin() + 64 * 3, 200);
  Flic(1, "walk.flc", walk);
  Flic(3, "idle.flc", UnitFlic(50, 40, 16, true));
  Flic(13, "die2.flc", UnitFlic(40, 30, 7));
  FlicSpec die1 = UnitFlic(48, 36, 16);
  for (int f = 13; f < 16; ++f) std::fill(die1.frames[f].begin(), die1.frames[f].end(), 0);
  Flic(9, "die1.flc", die1);
  const UnitReport report = Run();
  EXPECT_EQ(report.result, UnitResult::kSlotFailed) << "7 frames give no sprite";
  EXPECT_EQ(host_.log[host_.log.size() - 2], "Error !!! | Chyba !!!");
  ExpectAllSprites(export_dir());
  for (const char* blank : {"42_0.bmp", "42_1.bmp", "43_1.bmp"}) {  // frames 14, 15, 13
    EXPECT_EQ(ReadSprite(export_dir() + "/" + blank), (Sprite{1, 1, {0xFF000000}})) << blank;
  }
  EXPECT_FALSE(FileExists(export_dir() + "/60_0.bmp"));
  EXPECT_EQ(BlocksShown(), (std::pair<std::size_t, std::size_t>{20, 20}));
}

TEST_F(EndToEnd, NearBlackOffAndGifCopies) {
  Flic(1, "walk.flc", UnitFlic(64, 48, 16));
  Flic(11, "fidget.flc", UnitFlic(32, 32, 8));
  request_.near_black = false;
  request_.gif_copy = true;
  Run();
  ExpectAllSprites(export_dir(), false);
  EXPECT_EQ(FilesIn(export_dir() + "_GIF"), (std::vector<std::string>{"fidget.gif", "walk.gif"}));
  EXPECT_EQ(ReadFile(export_dir() + "_GIF/walk.gif").substr(0, 6), "GIF89a");
}

TEST_F(EndToEnd, CorruptFlicAmongGoodOnes) {
  Flic(1, "walk.flc", UnitFlic(40, 30, 8));
  WriteWholeFile(inputs_.Folder() + "broken.flc", std::string(300, '\x5a'));
  Fill(2, inputs_.Folder() + "broken.flc");
  Flic(3, "idle.flc", UnitFlic(40, 30, 8));
  const UnitReport report = Run();
  EXPECT_TRUE(report.SlotFailed());
  EXPECT_EQ(report.result, UnitResult::kSlotFailed);
  EXPECT_EQ(std::count(host_.log.begin(), host_.log.end(),
                       "File error after conversion into GIF | Chyba souboru po konverzi do GIFu"),
            1);
  EXPECT_EQ(host_.log[host_.log.size() - 2], "Error !!! | Chyba !!!");
  ExpectAllSprites(export_dir());
}

TEST_F(EndToEnd, PathsWithSpacesAndCzechLetters) {
  TempDir holder;
  const std::string folder = holder.Folder() + "Jednotky a běh/";
  fs::create_directories(ToFsPath(folder));
  const FlicSpec spec = UnitFlic(40, 30, 8);
  WriteFlicFile(folder + "útok č. 1.flc", spec);
  Fill(6, folder + "útok č. 1.flc");
  specs_[6] = spec;
  unit_.export_dir = program_.Folder() + "Výstup s mezerou/Žluťoučký kůň";
  EXPECT_FALSE(Run().SlotFailed());
  ExpectAllSprites(program_.Folder() + "Výstup s mezerou/Žluťoučký kůň");
}

// orlanvex-cli runs the same run; these check its own part: options, output
// and exit status, against the same expectations.
class CliEndToEnd : public EndToEnd {
 protected:
  CliEndToEnd() { cli_.SetWorkFolder(work_.Folder()); }

  TempDir work_;
  CliRunner cli_;
};

TEST_F(CliEndToEnd, ConvertsIntoExportBesideTheCurrentFolder) {
  const std::string run = Flic(2, "run.flc", UnitFlic(64, 48, 24));
  const std::string die2 = Flic(13, "die2.flc", UnitFlic(48, 32, 16, true));
  const ProgramResult result = cli_.Run({"--run", run, "--die2", die2, "--gif", "--quiet"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  ExpectAllSprites(work_.Folder() + "Export");
  EXPECT_EQ(FilesIn(work_.Folder() + "Export_GIF"),
            (std::vector<std::string>{"die2.gif", "run.gif"}));
  const std::string head = "Converting ... | Převádim ...\nDone. | Hotovo.\n";
  const std::string folder = work_.Folder() + "Export";
  const std::string summary = SummaryLine(25, folder);
  ASSERT_TRUE(result.out.starts_with(head)) << result.out;
  ASSERT_TRUE(result.out.ends_with(summary)) << result.out;
  const std::string elapsed =
      result.out.substr(head.size(), result.out.size() - head.size() - summary.size());
  EXPECT_TRUE(elapsed.ends_with("\n") && IsElapsedLine(elapsed.substr(0, elapsed.size() - 1)))
      << elapsed;
  EXPECT_EQ(result.err, "");  // not a terminal: no progress bar
}

TEST_F(CliEndToEnd, AbsoluteExportNearBlackOffAndTheFramesLine) {
  const std::string walk = Flic(1, "walk.flc", UnitFlic(40, 30, 16));
  TempDir elsewhere;
  const std::string export_dir = elsewhere.Folder() + "a b/č/out";
  const ProgramResult result = cli_.Run(
      {"--walk", walk, "--export", export_dir, "--no-near-black", "--converter", "ffmpeg"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  ExpectAllSprites(export_dir, false);
  // ffmpeg's banner and stream dump stay out; the slot's frames line is there.
  EXPECT_EQ(result.out.find("ffmpeg version"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("Input #0"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(FileNameOf(walk) + ": 16 frames | 16 snímků"), std::string::npos)
      << result.out;
  EXPECT_TRUE(FilesIn(work_.Folder()).empty());
}

std::vector<Rgb> Colours(const Surface8& frame) {
  std::vector<Rgb> colours;
  for (std::uint8_t index : frame.Pixels()) colours.push_back(frame.Colours()[index]);
  return colours;
}

// The two converters write the same sprites and liste.txt byte for byte
// wherever ffmpeg decodes right (here: fades, FLI, 0xAF44, wrong header
// counts, COPY, an odd width whose last column stays). The built-in one logs
// each slot's frame count, and its GIF copies hold the FLIC's frames exactly.
TEST_F(CliEndToEnd, BuiltinAndFfmpegWriteTheSameFiles) {
  FlicSpec fli = FadingUnitFlic(48, 36, 24, true);
  fli.format = FlicFormat::kFli;
  FlicSpec af44 = UnitFlic(50, 40, 16, true);
  af44.magic = flic::kFlxMagic;
  af44.header_frames = 0;
  FlicSpec copy = UnitFlic(64, 48, 24);
  copy.first_picture = FirstPicture::kCopy;
  copy.header_frames = 300;
  const std::vector<std::pair<std::string, FlicSpec>> slots = {
      {"walk", UnitFlic(64, 48, 43)},
      {"run", FadingUnitFlic(64, 48, 32, true)},
      {"idle1", fli},
      {"eat", af44},
      {"alert", copy},
      {"die2", UnitFlic(47, 33, 16, true)}};
  std::vector<std::string> arguments;
  for (const auto& [name, spec] : slots) {
    arguments.insert(arguments.end(), {"--" + name, inputs_.Folder() + name + ".flc"});
    WriteFlicFile(inputs_.Folder() + name + ".flc", spec);
  }
  auto run = [&](const std::string& converter) {
    std::vector<std::string> all = arguments;
    all.insert(all.end(), {"--export", converter, "--gif", "--converter", converter});
    return cli_.Run(all);
  };
  const ProgramResult ffmpeg = run("ffmpeg");
  const ProgramResult builtin = run("builtin");
  ASSERT_EQ(ffmpeg.exit_code, 0) << ffmpeg.out;
  ASSERT_EQ(builtin.exit_code, 0) << builtin.out;

  ExpectSameFiles(work_.Folder() + "builtin/", work_.Folder() + "ffmpeg/");
  for (const auto& [name, spec] : slots) {
    const std::string flic_path = inputs_.Folder() + name + ".flc";
    const std::string count = std::to_string(spec.frames.size());
    EXPECT_NE(builtin.out.find(name + ".flc: " + count + " frames | " + count + " snímků\n"),
              std::string::npos)
        << builtin.out;
    const FlicAnimation flic = FlicAnimation::LoadFromFile(flic_path);
    const GifImage gif = GifImage::LoadFromFile(work_.Folder() + "builtin_GIF/" + name + ".gif");
    ASSERT_EQ(gif.FrameCount(), flic.FrameCount()) << name;
    for (std::size_t i = 0; i < flic.FrameCount(); ++i) {
      EXPECT_TRUE(Colours(gif.Frame(i).Bitmap()) == Colours(flic.Frame(i))) << name << " " << i;
    }
  }
}

// Civilization III's files as chunks of their own, with the header's fields
// for directions x per_direction frames.
FlicSpec Civ3Chunks(std::vector<std::vector<std::uint8_t>> chunks, int directions,
                    int per_direction, std::uint16_t mark = flic::kCiv3Mark) {
  FlicSpec spec = UnitFlic(64, 48, 1);
  spec.frames = std::move(chunks);
  spec.header_frames = directions * per_direction;
  spec.civ3 = Civ3Header{};
  spec.civ3->mark = mark;
  spec.civ3->directions = static_cast<std::uint16_t>(directions);
  spec.civ3->frames_per_direction = static_cast<std::uint16_t>(per_direction);
  return spec;
}

// Each direction's first frame again after its last.
std::vector<std::vector<std::uint8_t>> Ringed(const FlicSpec& spec, int per_direction) {
  std::vector<std::vector<std::uint8_t>> chunks;
  for (std::size_t i = 0; i < spec.frames.size(); ++i) {
    chunks.push_back(spec.frames[i]);
    if ((i + 1) % per_direction == 0) chunks.push_back(spec.frames[i + 1 - per_direction]);
  }
  return chunks;
}

// A ring frame after each direction gives no sprite, on both converters alike,
// whatever it shows; where the frame chunks do not fit the header's fields
// every frame stays, and standard error, the log and the report say why. One
// direction fills all five sprite numbers, and says so.
TEST_F(CliEndToEnd, DirectionRingFramesDroppedTheSameOnBothConverters) {
  const FlicSpec figure = UnitFlic(64, 48, 8 * 3);
  std::vector<std::vector<std::uint8_t>> differs = Ringed(figure, 3);
  differs[4 * 4 + 3] = differs[4 * 4 + 1];  // direction 5's ring frame
  std::vector<std::vector<std::uint8_t>> one_short = Ringed(figure, 3);
  one_short.pop_back();
  FlicSpec no_rings = Civ3Chunks(figure.frames, 8, 3);
  const std::vector<std::pair<std::string, FlicSpec>> slots = {
      {"walk", Civ3UnitFlic(64, 48, 8, 3)},
      {"run", Civ3UnitFlic(48, 36, 1, 8)},
      {"idle1", no_rings},
      {"eat", Civ3Chunks(differs, 8, 3)},
      {"alert", Civ3Chunks(one_short, 8, 3)},
      {"die2", Civ3Chunks(Ringed(figure, 3), 8, 3, 27)}};
  std::vector<std::string> arguments;
  for (const auto& [name, spec] : slots) {
    arguments.insert(arguments.end(), {"--" + name, inputs_.Folder() + name + ".flc"});
    WriteFlicFile(inputs_.Folder() + name + ".flc", spec);
  }
  auto run = [&](const std::string& converter) {
    std::vector<std::string> all = arguments;
    all.insert(all.end(),
               {"--export", converter, "--converter", converter, "--report", converter + ".json"});
    return cli_.Run(all);
  };
  const ProgramResult ffmpeg = run("ffmpeg");
  const ProgramResult builtin = run("builtin");
  ASSERT_EQ(ffmpeg.exit_code, 0) << ffmpeg.err;
  ASSERT_EQ(builtin.exit_code, 0) << builtin.err;

  ExpectSameFiles(work_.Folder() + "builtin/", work_.Folder() + "ffmpeg/");
  // The frames each slot must give: the rings dropped (walk, run, eat), or every chunk.
  const std::size_t frames[] = {24, 8, 24, 24, 31, 32};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::string file = slots[i].first + ".flc";
    EXPECT_EQ(FlicAnimation::LoadFromFile(inputs_.Folder() + file).FrameCount(), frames[i]) << file;
  }
  EXPECT_EQ(FilesIn(work_.Folder() + "builtin").size(), 1 + 5 * (3 + 8 + 3 + 3 + 3 + 4));
  // The frames left are the figure's own, in their blocks.
  ExpectSlotSprites(work_.Folder() + "ffmpeg", slots[0].second, 0, true);
  ExpectSlotSprites(work_.Folder() + "ffmpeg", slots[1].second, 5, true, 1);
  ExpectSlotSprites(work_.Folder() + "ffmpeg", figure, 15, true);
  for (const ProgramResult* result : {&ffmpeg, &builtin}) {
    for (const char* kept : {"run.flc: one direction of 8 frames, shown under all five sprite "
                             "numbers",
                             "alert.flc: its header gives 8 directions of 3 frames, but the file "
                             "holds 31 frames, neither 24 nor 32"}) {
      // Said in the log as the slot converts, and again after the run.
      const std::string line = inputs_.Folder() + kept;
      EXPECT_NE(result->out.find(line), std::string::npos) << result->out;
      EXPECT_NE(result->err.find("orlanvex-cli: " + line), std::string::npos) << result->err;
    }
  }
  for (const std::string converter : {"ffmpeg", "builtin"}) {
    const auto report =
        nlohmann::json::parse(ReadFile(work_.Folder() + converter + ".json"))["units"][0];
    std::vector<std::string> noted;
    for (const auto& warning : report["warnings"]) {
      if (warning["kind"] != "ring_frames_kept" && warning["kind"] != "one_direction") continue;
      noted.push_back(warning["kind"].get<std::string>() + " " +
                      FileNameOf(warning["file"].get<std::string>()));
    }
    std::sort(noted.begin(), noted.end());
    EXPECT_EQ(noted,
              (std::vector<std::string>{"one_direction run.flc", "ring_frames_kept alert.flc"}))
        << converter;
  }
}

TEST_F(CliEndToEnd, CorruptFlicExitsWithOne) {
  const std::string walk = Flic(1, "walk.flc", UnitFlic(40, 30, 8));
  WriteWholeFile(inputs_.Folder() + "broken.flc", "not a flic at all");
  const ProgramResult result = cli_.Run({"--walk", walk, "--eat", inputs_.Folder() + "broken.flc",
                                         "--quiet", "--export", "", "--converter", "ffmpeg"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.out.find("File error after conversion into GIF | Chyba souboru po konverzi "
                            "do GIFu\nError !!! | Chyba !!!\n"),
            std::string::npos);
  ExpectAllSprites(work_.Folder());  // an empty export name: the current folder itself
}

// Each usage error says plainly what is wrong, on standard error, and
// nothing is written.
TEST_F(CliEndToEnd, UsageErrorsExitWithTwo) {
  const std::string walk = Flic(1, "walk.flc", UnitFlic(40, 30, 8));
  const std::string other = inputs_.Folder() + "other.flc";
  const std::string no_slot =
      "no slot given; name at least one FLIC file, e.g. --walk walk.flc | není zadán žádný slot; "
      "uveďte aspoň jeden soubor FLIC, např. --walk walk.flc";
  const std::string walk_twice =
      "--walk is given more than once; each slot takes one file | volba --walk je zadána "
      "vícekrát; každý slot bere jeden soubor: ";
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, no_slot},
      {{"--bogus"}, "unknown option --bogus | neznámá volba --bogus"},
      {{"--wlak", walk},
       "unknown option --wlak; did you mean --walk? | neznámá volba --wlak; měli jste na mysli "
       "--walk?"},
      {{"--walk", walk, "--Gif"},
       "unknown option --Gif; did you mean --gif? | neznámá volba --Gif; měli jste na mysli "
       "--gif?"},
      {{"--walk", walk, "--walk", other}, walk_twice + walk + ", " + other},
      {{"--walk", other, walk}, walk_twice + other + ", " + walk},
      {{"--walk", walk, "--export", "A", "--export", "B"},
       "--export is given more than once | volba --export je zadána vícekrát: A, B"},
      {{other},
       other + ": its name matches no slot; slot names | název neodpovídá žádnému slotu; názvy "
               "slotů: walk, run, idle1, eat, alert, attack1, attack2, gethit, die1, idle2, "
               "fidget, liedown, die2 (also idle, attack, hit, die, death, death1, death2, lie)"},
      {{"--gif"}, no_slot},
      // CLI11's words after the kind of error in both languages.
      {{"--walk"},
       "wrong number of values | nesprávný počet hodnot: --walk: 1 required FILE missing"},
      {{"--walk", walk, "--jobs", "0"},
       "invalid value | neplatná hodnota: --jobs: Value 0 not in range 1 to 1024"},
  };
  for (const auto& [arguments, message] : cases) {
    const ProgramResult result = cli_.Run(arguments);
    EXPECT_EQ(result.exit_code, 2) << message;
    EXPECT_EQ(result.err, "orlanvex-cli: " + message +
                              "\nRun with --help for more information. | Více informací vypíše "
                              "--help.\n");
    EXPECT_EQ(result.out, "");
  }
  EXPECT_TRUE(FilesIn(work_.Folder()).empty());
  EXPECT_EQ(cli_.Run({"--help"}).exit_code, 0);
  const ProgramResult version = cli_.Run({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, std::string(ORLANVEX_VERSION) + "\n");
}

TEST_F(CliEndToEnd, ErrorThatStopsTheRunExitsWithThree) {
  const std::string walk = Flic(1, "walk.flc", UnitFlic(40, 30, 8));
  fs::create_directories(work_.path() / "Export" / "liste.txt");
  const ProgramResult result = cli_.Run({"--walk", walk, "--quiet"});
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_NE(result.err.find("liste.txt"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "Converting ... | Převádim ...\n");
}

// On a terminal the bar is drawn on standard error, taken away before each
// log line and drawn again after it; it ends full.
TEST_F(CliEndToEnd, ProgressBarOnlyOnATerminal) {
  if (!fs::exists("/usr/bin/script")) GTEST_SKIP() << "no script(1) to lend a terminal";
  const std::string walk = Flic(1, "walk.flc", UnitFlic(40, 30, 8));
  const std::string command = std::string(ORLANVEX_CLI_PATH) + " --quiet --walk '" + walk + "'";
  const ProgramResult result = cli_.Run({}, {});  // usage error: nothing drawn without a terminal
  EXPECT_EQ(result.err.find("/65"), std::string::npos);
  const ProgramResult on_terminal =
      RunProgram({"/usr/bin/script", "-qec", command, "/dev/null"}, {std::nullopt, work_.Folder()});
  EXPECT_EQ(on_terminal.exit_code, 0);
  // The bar, drawn while the run went on, is taken away before the closing line.
  EXPECT_NE(on_terminal.out.find("/65\r\033[KDone. | Hotovo."), std::string::npos)
      << on_terminal.out;
  EXPECT_NE(on_terminal.out.find("[" + std::string(40, '#') + "] 65/65\r\n"), std::string::npos);
}

// Copied alone into a folder, with PATH empty: the built-in converter needs
// none; without a converter beside it the ffmpeg path stops at the check (one
// in the working folder does not count); with one beside it, that one is used.
TEST_F(CliEndToEnd, CopiedAloneUsesTheConverterBesideIt) {
  const std::string walk = Flic(1, "walk.flc", UnitFlic(40, 30, 8));
  TempDir bin;
  const std::string cli = bin.Folder() + "orlanvex-cli";
  fs::copy_file(ORLANVEX_CLI_PATH, cli);
  ProgramOptions no_path{std::vector<std::string>{"PATH=", "LC_ALL=C"}, work_.Folder()};
  // A converter in the working folder is never the one that runs.
  fs::copy_file(std::string(kConverterFolder) + "/ffmpeg", work_.Folder() + "ffmpeg");
  const ProgramResult builtin = RunProgram({cli, "--walk", walk, "--export", "Own"}, no_path);
  EXPECT_EQ(builtin.exit_code, 0) << builtin.out << builtin.err;
  ExpectAllSprites(work_.Folder() + "Own");
  const ProgramResult missing = RunProgram({cli, "--walk", walk, "--converter", "ffmpeg"}, no_path);
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.out, "File ffmpeg not found !!! | Soubor ffmpeg nenalezen !!!\n" +
                             ConverterHintLine(bin.Folder()) + "\n");
  EXPECT_FALSE(fs::exists(work_.path() / "Export"));

  fs::copy_file(std::string(kConverterFolder) + "/ffmpeg", bin.Folder() + "ffmpeg");
  const ProgramResult found =
      RunProgram({cli, "--walk", walk, "--quiet", "--converter", "ffmpeg"}, no_path);
  EXPECT_EQ(found.exit_code, 0) << found.out << found.err;
  ExpectAllSprites(work_.Folder() + "Export");
}

TEST_F(CliEndToEnd, InterruptStopsTheConverterAndRemovesTheTempFolder) {
  // A converter that never ends stands beside a copy of the program.
  TempDir bin;
  const std::string cli = bin.Folder() + "orlanvex-cli";
  fs::copy_file(ORLANVEX_CLI_PATH, cli);
  const std::string pids = bin.Folder() + "converter.pids";
  WriteWholeFile(bin.Folder() + "ffmpeg",
                 "#!/bin/sh\n" + RecordOwnPidLine(pids) + "echo started\nexec sleep 617\n");
  chmod((bin.Folder() + "ffmpeg").c_str(), 0755);
  TempDir tmp;
  const std::vector<std::string> env = {"PATH=/usr/bin:/bin", "TMPDIR=" + tmp.path().string()};
  WriteWholeFile(work_.Folder() + "x.flc", "read by nothing but the stand-in");
  for (const char* signal_name : {"INT", "TERM"}) {
    const std::string script = "\"$0\" --walk x.flc --converter ffmpeg & pid=$!; sleep 1; kill -" +
                               std::string(signal_name) + " $pid; wait $pid; echo $?";
    const ProgramResult result = RunProgram({"/bin/sh", "-c", script, cli}, {env, work_.Folder()});
    EXPECT_EQ(result.out.substr(result.out.rfind('\n', result.out.size() - 2) + 1),
              std::string(signal_name) == "INT" ? "130\n" : "143\n")
        << result.out << result.err;
    EXPECT_TRUE(FilesIn(tmp.Folder()).empty());
  }
  EXPECT_EQ(StillRunning(RecordedPids(pids)), std::vector<int>{}) << "no converter left";
}

}  // namespace
}  // namespace orlanvex::test
