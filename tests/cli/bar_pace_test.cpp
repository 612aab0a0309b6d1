// BarPace: the progress bar is drawn again at most once every 200 ms, its
// first and its last state always, counted over given times, not waited for.
#include "cli/bar_pace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace orlanvex::cli {
namespace {

using std::chrono::milliseconds;

TEST(BarPace, AtMostFiveTimesASecondItsFirstAndLastStateAlways) {
  const BarPace::Clock::time_point start{std::chrono::hours(1)};
  // A pack's 1,001 progress events, one every 2 ms over 2 s: drawn at 0,
  // 200, ..., 2000 ms.
  BarPace pace;
  std::vector<int> drawn_at;
  for (int ms = 0; ms <= 2000; ms += 2) {
    if (pace.Due(start + milliseconds(ms), ms == 2000)) drawn_at.push_back(ms);
  }
  std::vector<int> expected;
  for (int ms = 0; ms <= 2000; ms += 200) expected.push_back(ms);
  EXPECT_EQ(drawn_at, expected);

  // The edge: 199 ms after a drawing is too soon, 200 ms is due; the last
  // state is drawn however soon it comes, and starts the next interval.
  BarPace edge;
  EXPECT_TRUE(edge.Due(start, false));
  EXPECT_FALSE(edge.Due(start + milliseconds(199), false));
  EXPECT_TRUE(edge.Due(start + milliseconds(200), false));
  EXPECT_TRUE(edge.Due(start + milliseconds(201), true));
  EXPECT_FALSE(edge.Due(start + milliseconds(399), false));
  EXPECT_TRUE(edge.Due(start + milliseconds(401), false));
}

}  // namespace
}  // namespace orlanvex::cli
