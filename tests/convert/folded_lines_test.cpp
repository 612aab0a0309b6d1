// FoldedLines: the converter's output as whole log lines, a run of one line
// folded into one with its count, at the edges of a run and of a read.
#include "convert/folded_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/run_tool_captured.h"

namespace orlanvex {
namespace {

struct FoldCase {
  const char* name;
  std::vector<std::string> chunks;  // one read each
  std::vector<std::string> lines;   // what the log gets once the converter has ended
};

void PrintTo(const FoldCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<std::string> Folded(const std::vector<std::string>& chunks) {
  std::vector<std::string> lines;
  FoldedLines folded([&lines](const std::string& line) { lines.push_back(line); });
  for (const std::string& chunk : chunks) folded.Take(chunk);
  folded.Finish();
  return lines;
}

class FoldedLinesCases : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldedLinesCases, GiveTheLogsLines) {
  EXPECT_EQ(Folded(GetParam().chunks), GetParam().lines);
}

const std::string kLong(kMaxChunk, 'x');
const std::string kFlood = "[flic @ 0x55d0] pixel_countdown 4 is out of range";

INSTANTIATE_TEST_SUITE_P(
    Runs, FoldedLinesCases,
    testing::Values(
        FoldCase{"Nothing", {}, {}}, FoldCase{"OnceStaysAsItIs", {"warning\n"}, {"warning"}},
        FoldCase{"TwiceIsFolded", {"warning\nwarning\n"}, {"warning (×2)"}},
        FoldCase{"ARunBrokenByAnotherLineIsTwoRuns", {"a\na\nb\na\n"}, {"a (×2)", "b", "a"}},
        FoldCase{
            "OnlyWholeLinesAreTheSame", {"warn\nwarning\nwarn\n"}, {"warn", "warning", "warn"}},
        // The converter ends the flood without a line break: it still belongs to the run.
        FoldCase{"FloodsLastLineWhenTheConverterEnds",
                 {kFlood + "\n" + kFlood + "\n" + kFlood},
                 {kFlood + " (×3)"}},
        FoldCase{"ALineSplitAcrossReads",
                 {kFlood.substr(0, 20), kFlood.substr(20) + "\n" + kFlood + "\n"},
                 {kFlood + " (×2)"}},
        FoldCase{"CarriageReturnAndLineFeedSplitAcrossReads", {"a\r", "\na\r\n"}, {"a (×2)"}},
        FoldCase{
            "ProgressLinesEndWithCarriageReturns", {"frame=1\rframe=2\r"}, {"frame=1", "frame=2"}},
        FoldCase{"EmptyLinesLeftOut", {"a\n\n\r\n", "\na\n"}, {"a (×2)"}},
        // A line longer than one read goes on in pieces, never one cut inside a character.
        FoldCase{"ALineOfOneReadExactly", {kLong + "\n"}, {kLong}},
        FoldCase{"ALineOneByteLongerThanARead", {kLong + "y\n"}, {kLong, "y"}},
        FoldCase{"ACharacterAtTheCutOpensTheNextPiece",
                 {kLong.substr(1), "žluť\n"},
                 {kLong.substr(1), "žluť"}}),
    [](const testing::TestParamInfo<FoldCase>& info) { return info.param.name; });

// A line is held only until the next different line shows its run is over.
TEST(FoldedLines, PassesARunOnAsSoonAsItEnds) {
  std::vector<std::string> lines;
  FoldedLines folded([&lines](const std::string& line) { lines.push_back(line); });
  folded.Take("a\na\n");
  EXPECT_TRUE(lines.empty());
  folded.Take("b");
  EXPECT_TRUE(lines.empty()) << "b may go on in the next read";
  folded.Take("\n");
  EXPECT_EQ(lines, std::vector<std::string>{"a (×2)"});
  folded.Finish();
  EXPECT_EQ(lines, (std::vector<std::string>{"a (×2)", "b"}));
}

TEST(FoldedLine, NamesTheCountFromTwoOn) {
  EXPECT_EQ(FoldedLine("x", 1), "x");
  EXPECT_EQ(FoldedLine("x", 2), "x (×2)");
  EXPECT_EQ(FoldedLine("x", 312), "x (×312)");
}

}  // namespace
}  // namespace orlanvex
