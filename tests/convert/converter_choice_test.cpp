// Which converter takes a slot's file: auto, builtin and ffmpeg against the
// files that tell them apart, with ffmpeg there (the real one, behind a
// script that counts its starts) and not there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "convert/builtin_convert.h"
#include "convert/convert.h"
#include "convert/ffmpeg_program.h"
#include "convert/flic_notes.h"
#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/flic_bytes.h"
#include "support/flic_damage.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

constexpr int kWidth = 16, kHeight = 8, kFrames = 16;  // 2 frames a direction: 10 sprites
constexpr const char* kThrough =
    ": converted through ffmpeg: the built-in converter cannot read it";

enum class File {
  kDepth8,
  kDepth16,
  kUnknownChunk,
  kUnknownBetween,
  kDamaged,
  kCutShort,
  kUnknownAtEnd,
  kEmpty,
  kMissing
};
enum class Ffmpeg { kThere, kMissing };

struct Row {
  const char* name;
  File file;
  ConverterKind converter;
  Ffmpeg ffmpeg;
  bool converted;
  int ffmpeg_starts;
  const char* reason;  // in the through-ffmpeg line, or in the failure; "" for none
  bool hint;           // the failure names ffmpeg, where to put it and get it
};

const Row kRows[] = {
    {"depth8_auto", File::kDepth8, ConverterKind::kAuto, Ffmpeg::kThere, true, 0, "", false},
    {"depth8_builtin", File::kDepth8, ConverterKind::kBuiltin, Ffmpeg::kThere, true, 0, "", false},
    {"depth8_ffmpeg", File::kDepth8, ConverterKind::kFfmpeg, Ffmpeg::kThere, true, 1, "", false},
    {"depth16_auto", File::kDepth16, ConverterKind::kAuto, Ffmpeg::kThere, true, 1,
     "Unsupported colour depth 16", false},
    {"depth16_auto_no_ffmpeg", File::kDepth16, ConverterKind::kAuto, Ffmpeg::kMissing, false, 0,
     "Unsupported colour depth 16", true},
    {"depth16_builtin", File::kDepth16, ConverterKind::kBuiltin, Ffmpeg::kThere, false, 0,
     "Unsupported colour depth 16", false},
    {"depth16_ffmpeg", File::kDepth16, ConverterKind::kFfmpeg, Ffmpeg::kThere, true, 1, "", false},
    {"unknown_chunk_auto", File::kUnknownChunk, ConverterKind::kAuto, Ffmpeg::kThere, true, 1,
     "Invalid chunk size", false},
    {"unknown_chunk_auto_no_ffmpeg", File::kUnknownChunk, ConverterKind::kAuto, Ffmpeg::kMissing,
     false, 0, "Invalid chunk size", true},
    {"unknown_chunk_builtin", File::kUnknownChunk, ConverterKind::kBuiltin, Ffmpeg::kThere, false,
     0, "Invalid chunk size", false},
    // A known chunk that breaks its rules: damage, which auto does not hand on.
    {"damaged_auto", File::kDamaged, ConverterKind::kAuto, Ffmpeg::kThere, false, 0,
     "Invalid chunk size", false},
    {"damaged_auto_no_ffmpeg", File::kDamaged, ConverterKind::kAuto, Ffmpeg::kMissing, false, 0,
     "Invalid chunk size", false},
    {"damaged_ffmpeg", File::kDamaged, ConverterKind::kFfmpeg, Ffmpeg::kThere, true, 1, "", false},
    // Skipped by its size, at the file's end as between frames.
    {"unknown_between_auto", File::kUnknownBetween, ConverterKind::kAuto, Ffmpeg::kThere, true, 0,
     "", false},
    {"unknown_at_end_auto", File::kUnknownAtEnd, ConverterKind::kAuto, Ffmpeg::kThere, true, 0, "",
     false},
    {"cut_short_auto", File::kCutShort, ConverterKind::kAuto, Ffmpeg::kThere, false, 0, "cut short",
     false},
    {"cut_short_ffmpeg", File::kCutShort, ConverterKind::kFfmpeg, Ffmpeg::kThere, false, 0,
     "cut short", false},
    {"empty_auto", File::kEmpty, ConverterKind::kAuto, Ffmpeg::kThere, false, 0, "empty", false},
    {"missing_auto", File::kMissing, ConverterKind::kAuto, Ffmpeg::kThere, false, 0, "", false},
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

FlicBytes BytesOf(File file) {
  switch (file) {
    case File::kDepth8:
      return Depth8Twin(kWidth, kHeight, kFrames);
    case File::kDepth16:
      return Depth16Flic(kWidth, kHeight, kFrames);
    case File::kUnknownChunk:
      return WithSubChunkSizeOver(WithSubChunk(Depth8Twin(kWidth, kHeight, kFrames), 1, 0x77, 4), 1,
                                  2);
    case File::kDamaged:
      return WithSubChunkSizeOver(Depth8Twin(kWidth, kHeight, kFrames), 1, 2);
    case File::kUnknownBetween:
      return WithChunkBefore(Depth8Twin(kWidth, kHeight, kFrames), 8, 0x77, 4);
    case File::kUnknownAtEnd:
      return WithChunkAtEnd(Depth8Twin(kWidth, kHeight, kFrames), 0x77, 4);
    case File::kCutShort: {
      FlicBytes bytes = Depth8Twin(kWidth, kHeight, kFrames);
      bytes.resize(bytes.size() - 40);
      return bytes;
    }
    case File::kEmpty:
    case File::kMissing:
      break;
  }
  return {};
}

class ConverterChoice : public testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    const std::optional<std::string> real = FindConverter("", "/usr/bin:/bin");
    ASSERT_TRUE(real.has_value()) << ConverterNotFoundLine();
    // The real ffmpeg behind a script that counts its starts.
    std::ofstream(counting_) << "#!/bin/sh\necho started >> \"" << starts_ << "\"\nexec \"" << *real
                             << "\" \"$@\"\n";
    ASSERT_EQ(chmod(counting_.c_str(), 0755), 0);
    ASSERT_TRUE(ForceDirectories(dir_.Folder() + "temp"));
  }

  ConvertResult Run(const Row& row, const std::string& flic, const std::string& export_name) {
    SlotJob job{0, flic, dir_.Folder() + export_name, "walk", {}};
    EXPECT_TRUE(ForceDirectories(job.export_dir));
    ConvertSetup setup;
    setup.converter_path = row.ffmpeg == Ffmpeg::kThere ? counting_ : "";
    setup.temp_folder = dir_.Folder() + "temp" + kPathSeparator;
    setup.converter = row.converter;
    setup.converter_folder = dir_.Folder();
    return Convert(job, host_, setup);
  }

  int FfmpegStarts() const {
    std::ifstream in(starts_);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
  }

  TempDir dir_;
  const std::string counting_ = dir_.Folder() + "counting-ffmpeg";
  const std::string starts_ = dir_.Folder() + "starts";
  RecordingHost host_;
};

TEST_P(ConverterChoice, TakesTheConverterTheRuleNames) {
  const Row& row = GetParam();
  const std::string flic = dir_.Folder() + "walk.flc";
  if (row.file != File::kMissing) WriteBytes(flic, BytesOf(row.file));

  const ConvertResult result = Run(row, flic, "Export");

  EXPECT_EQ(result.status == ConvertStatus::kConverted, row.converted);
  EXPECT_EQ(result.sprite_files.size(), row.converted ? 10u : 0u);
  EXPECT_EQ(FfmpegStarts(), row.ffmpeg_starts);
  // Sprites of ffmpeg's frames that our reader could not check say so.
  const bool unchecked = row.converted && row.ffmpeg_starts == 1 && row.file != File::kDepth8;
  EXPECT_EQ(result.frames_unchecked, unchecked);
  EXPECT_EQ(LogHolds(host_.log, kUncheckedSprites), unchecked);
  // An unknown chunk is passed over alike, between frames or at the file's end.
  EXPECT_EQ(LogHolds(host_.log, flic + ": skipped chunks of unknown type 0x0077"),
            row.file == File::kUnknownBetween || row.file == File::kUnknownAtEnd);
  EXPECT_EQ(LogHolds(host_.log, "--converter ffmpeg forces ffmpeg"),
            row.file == File::kDamaged && row.converter == ConverterKind::kAuto);
  // The one line for a slot that went through ffmpeg: auto's, for the file's reason.
  const bool through = row.converter == ConverterKind::kAuto && row.ffmpeg_starts == 1;
  EXPECT_EQ(LogHolds(host_.log, flic + kThrough), through);
  if (through) {
    // The reason once, after both languages' words.
    EXPECT_TRUE(LogHolds(host_.log, flic + kThrough +
                                        " | převedeno přes ffmpeg: vestavěný převodník soubor "
                                        "nepřečte: " +
                                        row.reason))
        << "the line names the file and why";
  } else if (*row.reason != '\0') {
    EXPECT_TRUE(LogHolds(host_.log, flic + ": ")) << "the failure names the file";
    EXPECT_TRUE(LogHolds(host_.log, row.reason));
  }
  // ffmpeg missing is said only by a slot that needed it, with the hint.
  EXPECT_EQ(LogHolds(host_.log, ConverterNotFoundLine()), row.hint);
  EXPECT_EQ(LogHolds(host_.log, ConverterHintLine(dir_.Folder())), row.hint);
  if (row.hint) {
    EXPECT_TRUE(LogHolds(host_.log, "https://ffmpeg.org/download.html"));
    EXPECT_TRUE(LogHolds(host_.log,
                         "Install the package ffmpeg (apt install ffmpeg), or put ffmpeg "
                         "beside the program, in " +
                             dir_.Folder()));
  }
}

INSTANTIATE_TEST_SUITE_P(FilesByConverter, ConverterChoice, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// What ffmpeg makes of the 16-bit file is what our reader makes of its 8-bit
// twin: the same sprite files and index lines, byte for byte.
TEST_F(ConverterChoice, Depth16ThroughFfmpegGivesTheSpritesOfIts8BitTwin) {
  const Row auto_row{"", File::kDepth16, ConverterKind::kAuto, Ffmpeg::kThere, true, 1, "", false};
  const Row builtin_row{"", File::kDepth8, ConverterKind::kBuiltin, Ffmpeg::kThere, true, 0,
                        "", false};
  WriteBytes(dir_.Folder() + "deep.flc", BytesOf(File::kDepth16));
  WriteBytes(dir_.Folder() + "twin.flc", BytesOf(File::kDepth8));
  const ConvertResult deep = Run(auto_row, dir_.Folder() + "deep.flc", "Deep");
  const ConvertResult twin = Run(builtin_row, dir_.Folder() + "twin.flc", "Twin");
  ASSERT_EQ(deep.sprite_files, twin.sprite_files);
  ASSERT_EQ(deep.sprite_files.size(), 10u);
  for (const std::string& name : deep.sprite_files) {
    EXPECT_EQ(ReadFileBytes(dir_.Folder() + "Deep/" + name),
              ReadFileBytes(dir_.Folder() + "Twin/" + name))
        << name;
  }
}

// The reader tells what stopped it: the depth and a chunk of a type it has
// never seen are what another decoder may get past; a known chunk that
// breaks its rules is damage.
TEST(FlicFaults, DepthAndUnknownChunksAreToldApartFromDamageAndTheRest) {
  const FlicBytes plain = Depth8Twin(kWidth, kHeight, 2);
  FlicBytes unknown_first = plain;  // before any frame: a chunk too short for its header
  unknown_first.insert(unknown_first.begin() + flic::kHeaderSize, {4, 0, 0, 0, 0x77, 0});
  FlicBytes prefix_first = unknown_first;
  prefix_first[flic::kHeaderSize + 4] = flic::kPrefixChunk & 0xFF;
  prefix_first[flic::kHeaderSize + 5] = flic::kPrefixChunk >> 8;
  const std::pair<FlicBytes, FlicFault> cases[] = {
      {Depth16Flic(kWidth, kHeight, 2), FlicFault::kDepth},
      {WithSubChunkSizeOver(WithSubChunk(plain, 1, 0x77, 4), 1, 2), FlicFault::kUnknownChunk},
      {unknown_first, FlicFault::kUnknownChunk},
      {WithSubChunkSizeOver(plain, 1, 2), FlicFault::kDamaged},
      {prefix_first, FlicFault::kDamaged},
      {FlicBytes(200, 0), FlicFault::kFile},  // no FLIC magic
  };
  for (const auto& [bytes, fault] : cases) {
    try {
      FlicAnimation::LoadFromMemory(bytes, "x.flc");
      ADD_FAILURE() << "read";
    } catch (const FlicError& error) {
      EXPECT_EQ(error.fault(), fault) << error.what();
      EXPECT_EQ(error.source(), "x.flc");
    }
  }
}

}  // namespace
}  // namespace orlanvex::test
