// The files in tests/data/crashers: fuzz findings and hand-made hostile GIFs.
// The replay test runs them under the sanitizers; this one pins what each must
// give, so a crasher that starts to load (or fails for another reason) shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "image/gif_reader.h"

namespace orlanvex {
namespace {

const std::string kCrashers = std::string(ORLANVEX_TEST_DATA) + "/crashers/";

struct Outcome {
  const char* file;
  const char* reason;      // nullptr: the file loads
  std::size_t frames = 0;  // when it loads
};

constexpr char kTooLarge[] = "GIF frame too large";
constexpr char kPrematureEnd[] = "Premature end of data";
constexpr char kInvalidData[] = "Invalid GIF data";

const Outcome kOutcomes[] = {
    {"application_block_size_0.gif", "Unsupported Application Extension block size"},
    {"code_beyond_table_after_literal.gif", kInvalidData},
    {"code_beyond_table_right_after_clear.gif", kInvalidData},
    {"empty.gif", kPrematureEnd},
    {"endless_comment_sub_blocks.gif", kPrematureEnd},
    {"endless_image_sub_blocks.gif", nullptr, 1},
    {"endless_zero_length_images.gif", nullptr, 2000},
    {"frame_65535x65535.gif", kTooLarge},
    {"frames_total_over_limit.gif", kTooLarge},
    {"fuzz_oom_interlaced_frame_within_limit.gif", kInvalidData},  // after 1 GiB of fill
    {"fuzz_ubsan_interlaced_frame_of_zero_width.gif", nullptr, 1},
    {"global_table_cut_short.gif", kPrematureEnd},
    {"graphic_control_oversized.gif", nullptr, 1},
    {"image_descriptor_cut.gif", kPrematureEnd},
    {"local_table_cut_short.gif", kPrematureEnd},
    {"lzw_code_size_0.gif", kInvalidData},
    {"lzw_code_size_12.gif", kInvalidData},
    {"lzw_code_size_255.gif", kInvalidData},
    {"lzw_full_table_without_clear.gif", nullptr, 1},
    {"lzw_long_runs_into_tiny_frame.gif", nullptr, 1},
    {"next_code_right_after_clear.gif", "Circular decoder table entry"},
    {"screen_65535x65535_frame_stored_zero.gif", kTooLarge},
    {"text_file.gif", "Invalid GIF signature"},
    {"unknown_extension_label.gif", "Unknown extension type"},
};

TEST(GifCrashers, EachFileGivesItsPinnedOutcome) {
  for (const Outcome& outcome : kOutcomes) {
    SCOPED_TRACE(outcome.file);
    try {
      const GifImage gif = GifImage::LoadFromFile(kCrashers + outcome.file);
      ASSERT_EQ(outcome.reason, nullptr) << "loaded";
      EXPECT_EQ(gif.FrameCount(), outcome.frames);
    } catch (const GifError& e) {
      ASSERT_NE(outcome.reason, nullptr) << e.what();
      EXPECT_EQ(e.reason(), outcome.reason);
    }
  }
}

TEST(GifCrashers, EveryFileInTheFolderHasAnOutcome) {
  std::set<std::string> pinned;
  for (const Outcome& outcome : kOutcomes) pinned.insert(outcome.file);
  for (const auto& entry : std::filesystem::directory_iterator(kCrashers)) {
    EXPECT_TRUE(pinned.contains(entry.path().filename().string())) << entry.path();
  }
}

// A long KwKwK chain fills the table, then its last entry repeats with no
// clear code: every decoded pixel is the one literal, the rest the fill.
TEST(GifCrashers, FullTableWithoutClearKeepsDecoding) {
  const GifImage gif = GifImage::LoadFromFile(kCrashers + "lzw_full_table_without_clear.gif");
  const Surface8& bitmap = gif.Frame(0).Bitmap();
  // 1 literal, entries 258..4095 of lengths 2..3839, then 300 x 3839.
  const std::ptrdiff_t decoded = 1 + (2 + 3839) * 3838 / 2 + 300 * 3839;
  const std::span<const std::uint8_t> pixels = bitmap.Pixels();
  ASSERT_EQ(pixels.size(), 4096u * 4096u);
  EXPECT_EQ(std::count(pixels.begin(), pixels.begin() + decoded, 7), decoded);
  EXPECT_EQ(std::count(pixels.begin() + decoded, pixels.end(), 0), std::ssize(pixels) - decoded);
}

}  // namespace
}  // namespace orlanvex
