/*
 * Checks that a Windows time picture such as "H:mm:ss" is read into a format that then prints an
 * elapsed time, or is refused. Each case runs both steps, parsing and formatting, and compares
 * only the final text, so a mistake in either shows up here.
 */
#include "platform/windows_time_format.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace orlanvex {
namespace {

struct PictureCase {
  const char* name;
  const char* picture;
  // Empty means the picture must give no format at all.
  std::optional<std::string> two_minutes_seventeen;  // 0:02:17 as the picture's format shows it
};

class LongTimeFormatFromPictureCases : public testing::TestWithParam<PictureCase> {};

TEST_P(LongTimeFormatFromPictureCases, ReadsClockZerosMarkerAndSeparator) {
  const std::optional<LongTimeFormat> format = LongTimeFormatFromPicture(GetParam().picture);
  // Must stop the test on a mismatch: the lines below dereference both values.
  ASSERT_EQ(format.has_value(), GetParam().two_minutes_seventeen.has_value());
  if (!format) return;
  // No hours and a single-digit minute bring out the zeros: H gives 0, HH gives 00, mm gives 02.
  const auto elapsed = std::chrono::minutes(2) + std::chrono::seconds(17);
  EXPECT_EQ(FormatElapsedTime(elapsed, *format), *GetParam().two_minutes_seventeen);
}

// An elapsed time is no time of day: the tt marker leaves no text or space behind, and h shows 0,
// not 12. Quoted text is copied without its quotes, so ' h ' keeps its spaces. Pictures lacking
// hours or minutes are refused.
INSTANTIATE_TEST_SUITE_P(
    Pictures, LongTimeFormatFromPictureCases,
    testing::Values(PictureCase{"czech", "H:mm:ss", "0:02:17"},
                    PictureCase{"leading_zero", "HH:mm:ss", "00:02:17"},
                    PictureCase{"marker_behind", "h:mm:ss tt", "0:02:17"},  // en-US
                    PictureCase{"marker_first", "tt hh:mm:ss", "00:02:17"},
                    PictureCase{"dots", "H.mm.ss", "0.02.17"},
                    PictureCase{"quoted_separators", "H' h 'mm' m 'ss' s'", "0 h 02 m 17 s"},
                    PictureCase{"unit_words", "H'時'mm'分'ss'秒'", "0時02分17秒"},
                    PictureCase{"no_minutes", "H", std::nullopt},
                    PictureCase{"no_hour", "mm:ss", std::nullopt},
                    PictureCase{"empty", "", std::nullopt}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orlanvex
