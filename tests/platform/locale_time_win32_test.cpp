// The user's long time format as Windows gives it: the tests run with Wine
// set to Czech, whose time picture is the 24-hour clock without leading zeros.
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
  EXPECT_FALSE(format.twelve_hour);
  EXPECT_FALSE(format.leading_zero_hours);
  EXPECT_EQ(format.separator, ":");
  EXPECT_EQ(FormatElapsedTime(std::chrono::minutes(2) + std::chrono::seconds(17), format),
            "0:02:17");
}

}  // namespace
}  // namespace orlanvex
