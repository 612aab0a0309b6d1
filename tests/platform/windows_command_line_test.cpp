/*
 * Checks how a program and its arguments become one Windows command line that splits back into the
 * same arguments. A table of single arguments pins the quoting rule first; the last test then
 * joins quoted pieces with single spaces, so it relies on that rule holding.
 */
#include "platform/windows_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orlanvex {
namespace {

// The name becomes the end of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct QuoteCase {
  const char* name;
  std::string argument;
  std::string quoted;
};

class QuoteWindowsArgumentCases : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteWindowsArgumentCases, QuotesPathsAndWhatTheSplitWouldBreak) {
  EXPECT_EQ(QuoteWindowsArgument(GetParam().argument), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, QuoteWindowsArgumentCases,
    testing::Values(QuoteCase{"plain", "-i", "-i"},
                    QuoteCase{"filter", "split[a][b];[a]palettegen", "split[a][b];[a]palettegen"},
                    QuoteCase{"empty", "", "\"\""}, QuoteCase{"space", "a b", "\"a b\""},
                    QuoteCase{"tab", "a\tb", "\"a\tb\""},
                    QuoteCase{"path", "C:\\Export\\walk.flc", "\"C:\\Export\\walk.flc\""},
                    QuoteCase{"path_with_spaces", "C:\\Hry a mody\\chůze.flc",
                              "\"C:\\Hry a mody\\chůze.flc\""},
                    // Backslashes count double only where a double quote follows them.
                    QuoteCase{"trailing_backslash", "C:\\Export\\", "\"C:\\Export\\\\\""},
                    QuoteCase{"quote", "say \"hi\"", "\"say \\\"hi\\\"\""},
                    QuoteCase{"backslash_before_quote", "a\\\"b", "\"a\\\\\\\"b\""},
                    QuoteCase{"two_backslashes_at_end", "a b\\\\", "\"a b\\\\\\\\\""}),
    [](const testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.name); });

TEST(WindowsCommandLine, ProgramInQuotesThenEachArgumentAfterOneSpace) {
  EXPECT_EQ(WindowsCommandLine("C:\\Program Files\\Orlanvex\\ffmpeg.exe",
                               {"-i", "C:\\FLC\\walk.flc", "C:\\Orlanvex\\temp.gif"}),
            "\"C:\\Program Files\\Orlanvex\\ffmpeg.exe\" -i \"C:\\FLC\\walk.flc\" "
            "\"C:\\Orlanvex\\temp.gif\"");
  // The program is quoted even without a space in its path, and an empty argument list leaves no
  // trailing space.
  EXPECT_EQ(WindowsCommandLine("C:\\ffmpeg.exe", {}), "\"C:\\ffmpeg.exe\"");
}

}  // namespace
}  // namespace orlanvex
