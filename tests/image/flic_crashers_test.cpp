// The files in tests/data/flic_crashers: hand-made hostile FLICs and fuzz
// findings. The replay test runs them under the sanitizers; this one pins
// what each must give, so one that starts to load (or fails otherwise) shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "image/flic_reader.h"
#include "support/bilingual_text.h"

namespace orlanvex {
namespace {

// The slash at the end matters: file names are joined straight onto this string, both to load a
// file and to build the message expected from a failure.
const std::string kCrashers = std::string(ORLANVEX_TEST_DATA) + "/flic_crashers/";

// One pinned result, in one of two shapes: a reason and no frame count for a file that must be
// refused, or a null reason and a count for one that must load.
struct Outcome {
  const char* file;
  // Only the English half of the reader's reason, without the file's path.
  const char* reason;      // nullptr: the file loads
  // FrameCount() leaves the ring frame out, so many_empty_frames.flc pins 3000 although it holds a
  // ring frame as well. Refused files keep the default 0, which is not compared.
  std::size_t frames = 0;  // when it loads
};

const Outcome kOutcomes[] = {
    {"byte_run_cut.flc", "Premature end of data in BYTE_RUN chunk in frame 1"},
    {"byte_run_zero_run.flc", "Run of length 0 in BYTE_RUN chunk in frame 1"},
    {"chunk_size_0.flc", "Invalid chunk size 0 at offset 128"},
    {"color_256_cut.flc", "Premature end of data in COLOR_256 chunk in frame 1"},
    {"color_64_wraps_out_of_range.flc", nullptr, 1},
    {"copy_wrong_size.flc", "Size 10 for a 16x8 picture in COPY chunk in frame 1"},
    {"delta_flc_endless_lines.flc", "Premature end of data in DELTA_FLC chunk in frame 2"},
    {"delta_flc_last_pixel_beyond.flc", "Line 8 outside the picture in DELTA_FLC chunk in frame 2"},
    {"delta_flc_line_beyond.flc", "Line 8 outside the picture in DELTA_FLC chunk in frame 2"},
    {"delta_flc_runs_past_line_end.flc", nullptr, 2},
    {"delta_flc_skip_past.flc", "Line skip past the picture in DELTA_FLC chunk in frame 2"},
    {"delta_flc_undefined_opcode.flc", "Undefined line opcode in DELTA_FLC chunk in frame 2"},
    {"delta_fli_runs_past_line_end.flc", nullptr, 2},
    {"delta_fli_start_beyond.flc", "Line 8 outside the picture in DELTA_FLI chunk in frame 2"},
    {"depth_16.flc", "Unsupported colour depth 16"},
    {"empty.flc", "Premature end of data in the file header"},
    {"frame_65535x65535.flc", "FLIC frame too large"},
    {"frame_chunk_10_bytes.flc", "Invalid chunk size 10 of frame 1"},
    {"frame_claims_many_chunks.flc", nullptr, 1},
    {"frame_cut_short.flc", "Premature end of data in frame 2"},
    {"header_only.flc", "No frames"},
    {"many_empty_frames.flc", nullptr, 3000},  // and the ring frame
    {"palette_packets_endless.flc", "Premature end of data in COLOR_256 chunk in frame 1"},
    {"palette_size_past_frame.flc", "Invalid chunk size 1024 in frame 1"},  // only unset is read
    {"palette_size_unset_past_frame.flc", "Invalid chunk size 3452816845 in frame 1"},
    {"size_0x8.flc", "Invalid picture size 0x8"},
    {"sub_chunk_past_frame.flc", "Invalid chunk size 100 in frame 1"},
    {"text_file.flc", "Not a FLIC file (no FLIC type at its start)"},
    {"unknown_file_chunk.flc", nullptr, 1},  // skipped by its size
    {"unknown_sub_chunk_25.flc", nullptr, 1},
};

// An ASSERT that fails returns from the whole test, so the entries after it go unchecked until it
// is mended; a failed EXPECT lets the loop go on.
TEST(FlicCrashers, EachFileGivesItsPinnedOutcome) {
  for (const Outcome& outcome : kOutcomes) {
    SCOPED_TRACE(outcome.file);
    try {
      const FlicAnimation flic = FlicAnimation::LoadFromFile(kCrashers + outcome.file);
      // Comes before the count, so that a refused file that starts to load is reported as loaded
      // and not as a mismatch with the default 0.
      ASSERT_EQ(outcome.reason, nullptr) << "loaded";
      EXPECT_EQ(flic.FrameCount(), outcome.frames);
    } catch (const FlicError& e) {
      // Must stay ahead of the text comparison, which cannot take a null reason.
      ASSERT_NE(outcome.reason, nullptr) << e.what();
      EXPECT_EQ(test::EnglishHalf(e.reason()), outcome.reason);
      // Here the reason counts in full, both languages, after the path as it was passed in and a
      // colon.
      EXPECT_EQ(e.what(), kCrashers + outcome.file + ": " + e.reason());
    }
  }
}

// Guards the other direction: a file added to the folder without an entry fails here. An entry
// whose file is gone is not noticed by this test.
TEST(FlicCrashers, EveryFileInTheFolderHasAnOutcome) {
  std::set<std::string> pinned;
  for (const Outcome& outcome : kOutcomes) pinned.insert(outcome.file);
  // Does not descend into subfolders, but a subfolder is itself listed and would need an entry
  // too.
  for (const auto& entry : std::filesystem::directory_iterator(kCrashers)) {
    EXPECT_TRUE(pinned.contains(entry.path().filename().string())) << entry.path();
  }
}

}  // namespace
}  // namespace orlanvex
