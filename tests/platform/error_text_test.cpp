// ErrorText: the system's words for errno values and error codes with the
// Czech beside them, the same on every thread when many ask at once.
#include "platform/error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace orlanvex {
namespace {

TEST(ErrorText, GivesTheSystemsWordsAndTheCzech) {
  EXPECT_EQ(ErrorText(ENOENT), "No such file or directory | Soubor nebo složka neexistuje");
  EXPECT_EQ(ErrorText(EACCES), "Permission denied | Přístup odepřen");
  EXPECT_EQ(ErrorText(ENOEXEC), "Exec format error | Soubor není spustitelný program");
  // An error code the C library's errno values stand for reads the same.
  EXPECT_EQ(ErrorText(std::make_error_code(std::errc::no_such_file_or_directory)),
            ErrorText(ENOENT));
  // No system has words for it, and a reason is never empty.
  EXPECT_NE(ErrorText(987654), "");
  EXPECT_EQ(ErrorText(987654), SystemErrorWords(987654));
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
