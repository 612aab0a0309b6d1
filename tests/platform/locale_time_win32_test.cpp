// The long time format as Windows gives it: the tests run with Wine set to
// Czech, whose time picture is the 24-hour clock without leading zeros.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include "platform/locale_time.h"

namespace orlanvex {
namespace {

TEST(UserLongTimeFormatWin32, ReadsTheUsersLocale) {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  if (std::wstring(name) != L"cs-CZ") GTEST_SKIP() << "not a Czech user locale";
  const LongTimeFormat format = UserLongTimeFormat();
  EXPECT_FALSE(format.leading_zero_hours);
  EXPECT_EQ(format.separator, ":");
  EXPECT_EQ(FormatElapsedTime(std::chrono::minutes(2) + std::chrono::seconds(17), format),
            "0:02:17");
}

// en-US keeps its time picture "h:mm:ss tt": a twelve-hour clock with AM/PM,
// which a duration never shows.
TEST(UserLongTimeFormatWin32, AnAmPmLocaleGivesADuration) {
  const LongTimeFormat format = LocaleLongTimeFormat("en-US");
  EXPECT_EQ(FormatElapsedTime(std::chrono::seconds(2), format), "0:00:02");
  EXPECT_EQ(FormatElapsedTime(std::chrono::hours(13), format), "13:00:00");
}

}  // namespace
}  // namespace orlanvex
