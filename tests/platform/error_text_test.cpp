// ErrorText: the system's words for errno values, the same on every thread
// when many ask at once.
#include "platform/error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

namespace orlanvex {
namespace {

TEST(ErrorText, GivesTheSystemsWords) {
  EXPECT_EQ(ErrorText(ENOENT), "No such file or directory");
  EXPECT_EQ(ErrorText(EACCES), "Permission denied");
  // No system has words for it, and a reason is never empty.
  EXPECT_NE(ErrorText(987654), "");
}

// Values with words and values without (which some C libraries format into
// a buffer) asked for on many threads at once: each caller gets its own.
TEST(ErrorText, EveryThreadGetsItsOwnText) {
  const std::vector<int> values = {ENOENT, EACCES, ENOSPC, EEXIST, 987654, 987655, 987656, 987657};
  std::vector<std::string> expected;
  for (int value : values) expected.push_back(ErrorText(value));
  constexpr int kRounds = 20000;
  std::vector<int> mismatches(values.size(), 0);
  {
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < values.size(); ++t) {
      threads.emplace_back([&, t] {
        for (int round = 0; round < kRounds; ++round) {
          mismatches[t] += ErrorText(values[t]) != expected[t];
        }
      });
    }
  }
  for (std::size_t t = 0; t < values.size(); ++t) {
    EXPECT_EQ(mismatches[t], 0) << "errno " << values[t] << ": " << expected[t];
  }
}

}  // namespace
}  // namespace orlanvex
