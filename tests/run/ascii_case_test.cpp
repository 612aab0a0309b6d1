// ASCII letter case at its edges: A, Z, a and z fold, the characters beside
// them ('@', '[', '`', '{') and every byte of a UTF-8 letter do not.
#include "run/ascii_case.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace orlanvex {
namespace {

struct CaseRow {
  std::string text, lower, upper;
};

const CaseRow kRows[] = {
    {"AZaz", "azaz", "AZAZ"},
    {"@[`{", "@[`{", "@[`{"},
    {"\xC3\x89"
     "cole",
     "\xC3\x89"
     "cole",
     "\xC3\x89"
     "COLE"},  // É stays É, é stays é
    {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9"},
    {"ArcherRun.FLC", "archerrun.flc", "ARCHERRUN.FLC"},
};

TEST(AsciiCase, OnlyTheAsciiLettersFold) {
  for (const CaseRow& row : kRows) {
    EXPECT_EQ(AsciiLowerCased(row.text), row.lower) << row.text;
    EXPECT_EQ(AsciiUpperCased(row.text), row.upper) << row.text;
    EXPECT_TRUE(SameIgnoringAsciiCase(row.lower, row.upper)) << row.text;
  }
}

TEST(AsciiCase, ComparisonsAtTheEdges) {
  const std::tuple<std::string, std::string, bool> same[] = {
      {"A", "a", true},
      {"Z", "z", true},
      {"@", "`", false},
      {"[", "{", false},
      {"\xC3\x89", "\xC3\xA9", false},  // É and é differ: not ASCII
      {"walk", "wal", false},
  };
  for (const auto& [a, b, equal] : same) EXPECT_EQ(SameIgnoringAsciiCase(a, b), equal) << a << b;
  EXPECT_TRUE(EndsWithIgnoringAsciiCase("ArcherWALK", "walk"));
  EXPECT_TRUE(EndsWithIgnoringAsciiCase("Z", "z"));
  EXPECT_FALSE(EndsWithIgnoringAsciiCase("alk", "walk"));
  EXPECT_FALSE(EndsWithIgnoringAsciiCase("Walk[", "walk{"));
}

}  // namespace
}  // namespace orlanvex
