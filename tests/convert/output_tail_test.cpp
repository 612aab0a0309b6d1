// OutputTail: which of a quiet converter's last words a failed slot shows.
#include "convert/output_tail.h"

#include <gtest/gtest.h>

#include "convert/run_tool_captured.h"

namespace orlanvex {
namespace {

// One converter run: the output in the pieces it arrived in, and what is left to show at its end.
struct TailCase {
  const char* name;
  std::vector<std::string> chunks;
  std::string last_lines;
};

void PrintTo(const TailCase& c, std::ostream* out) {
  *out << c.name;
}

class OutputTailCases : public testing::TestWithParam<TailCase> {};

// Two lines at most come back, joined by a line break with none at the end. Indented lines, blank
// ones and the version banner don't count towards the two.
TEST_P(OutputTailCases, KeepsTheLastLinesAtTheMargin) {
  OutputTail tail;
  for (const std::string& chunk : GetParam().chunks) tail.Keep(chunk);
  EXPECT_EQ(tail.LastLines(), GetParam().last_lines);
}

// As long as the largest chunk, so one such line is enough to push what came before it out of the
// kept tail.
const std::string kLong(kMaxChunk, 'x');

// In the cut line's case the tail starts somewhere inside the x's; that remnant would read as a
// line of its own, so it is dropped and "reason" stands alone. When one unbroken line overfills
// the tail there is no whole line left, and the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Tails, OutputTailCases,
    testing::Values(TailCase{"Nothing", {}, ""},
                    TailCase{"LastTwoOfMany", {"one\ntwo\n", "three\nfour\n"}, "three\nfour"},
                    TailCase{"LineSplitAcrossChunks",
                             {"Input #0\nx.flc: No such f", "ile\n"},
                             "Input #0\nx.flc: No such file"},
                    // A converter that gives up at once has said little more than its banner.
                    TailCase{"VersionBannerIsNoReason",
                             {"ffmpeg version 5.1.6-0+deb12u1 Copyright (c) 2000-2024 the FFmpeg "
                              "developers\n  built with gcc 12 (Debian 12.2.0-14)\n  libavutil "
                              "     57. 28.100 / 57. 28.100\n",
                              "walk.flc: Invalid data found when processing input\n"},
                             "walk.flc: Invalid data found when processing input"},
                    TailCase{"IndentedDetailsAndBlankLinesSkipped",
                             {"Input #0\n  Stream #0:0: Video\n\n  libavutil 57\n"},
                             "Input #0"},
                    TailCase{"ProgressLinesEndWithCarriageReturns",
                             {"frame=1\rframe=2\rdone\r\n"},
                             "frame=2\ndone"},
                    TailCase{"HeadOfACutLineLeftOut", {"old\n" + kLong + "\nreason\n"}, "reason"},
                    TailCase{"OneLineLongerThanAllKept", {"a\n" + kLong + kLong}, ""}),
    [](const testing::TestParamInfo<TailCase>& info) { return info.param.name; });

}  // namespace
}  // namespace orlanvex
