/*
 * Checks that joining puts the separator between neighbours alone, never at an end, and that items
 * which aren't strings go through a function first.
 */
#include "convert/joined_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace orlanvex {
namespace {

TEST(JoinedText, SeparatorStandsBetweenEachTwoItemsOnly) {
  struct Case {
    std::vector<std::string> items;
    std::string joined;
  };
  const std::array<Case, 5> cases = {{
      {{}, ""},
      {{"walk"}, "walk"},
      {{"walk", "run", "die1"}, "walk, run, die1"},
      {{"", "a.flc"}, ", a.flc"},  // an empty item keeps its place
      {{"a.flc", ""}, "a.flc, "},
  }};
  for (const Case& c : cases) EXPECT_EQ(JoinedText(c.items, ", "), c.joined);
}

// Without the function the ints would have no text to join; order and separators stay as for
// strings.
TEST(JoinedText, TakesEachItemsTextFromTheGivenFunction) {
  const std::array<int, 3> numbers = {1, 22, 333};
  EXPECT_EQ(JoinedText(numbers, "|", [](int n) { return std::to_string(n); }), "1|22|333");
}

}  // namespace
}  // namespace orlanvex
