// The elapsed-time line: its composition from a long time format, and the
// long time format read from strftime-style locale data.
#include "platform/locale_time.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <cstdlib>
#include <optional>

#include "platform/strftime_time_format.h"

namespace orlanvex {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds Hms(int h, int m, int s, int ms = 0) {
  return milliseconds(((h * 60LL + m) * 60 + s) * 1000 + ms);
}

LongTimeFormat Fmt(bool zero, std::string sep = ":") {
  LongTimeFormat format;
  format.leading_zero_hours = zero;
  format.separator = std::move(sep);
  format.minute_separator = format.separator;
  return format;
}

// A format whose fields end in unit words, as in Japanese and Korean.
LongTimeFormat Worded(bool zero, std::string hours, std::string minutes, std::string seconds) {
  LongTimeFormat format = Fmt(zero, std::move(hours));
  format.minute_separator = std::move(minutes);
  format.seconds_suffix = std::move(seconds);
  return format;
}

struct CompositionCase {
  milliseconds elapsed;
  LongTimeFormat format;
  const char* expected;
};

TEST(FormatElapsedTime, ComposesTheLocalesParts) {
  const CompositionCase cases[] = {
      {Hms(0, 2, 17), Fmt(false), "0:02:17"},
      {Hms(0, 2, 17), Fmt(true), "00:02:17"},
      {Hms(0, 2, 17, 999), Fmt(false), "0:02:17"},  // milliseconds cut off
      {Hms(13, 5, 9), Fmt(true), "13:05:09"},       // past noon: still hours, no marker
      {Hms(12, 0, 0), Fmt(false), "12:00:00"},
      {Hms(11, 59, 59), Fmt(false), "11:59:59"},
      {Hms(7, 5, 9), Fmt(true, "."), "07.05.09"},
      {Hms(7, 5, 9), Worded(false, "시 ", "분 ", "초"), "7시 05분 09초"},
      {Hms(0, 0, 1), Worded(true, "時", "分", "秒"), "00時00分01秒"},
      {Hms(25, 0, 3), Fmt(false), "1:00:03"},  // a day or more wraps
      {Hms(24, 0, 0), Fmt(true), "00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatElapsedTime(c.elapsed, c.format), c.expected) << c.expected;
  }
}

struct ParseCase {
  const char* t_fmt;
  const char* t_fmt_ampm;
  bool zero;
  const char* separator;
  const char* minute_separator = ":";
  const char* seconds_suffix = "";
};

TEST(LongTimeFormatFromStrftime, ReadsZerosAndSeparatorsAndLeavesTheMarkerOut) {
  const ParseCase cases[] = {
      {"%H:%M:%S", "%I:%M:%S %p", true, ":"},  // C
      {"%T", "", true, ":"},                   // de_DE
      {"%r", "%I:%M:%S %p", true, ":"},        // en_US
      {"%l:%M:%S %p", "", false, ":"},
      {"%p %I시 %M분 %S초", "", true, "시 ", "분 ", "초"},  // ko_KR, marker first
      {"%H시 %M분 %S초", "", true, "시 ", "분 ", "초"},     // ko_KR
      {"%H時%M分%S秒", "", true, "時", "分", "秒"},         // ja_JP
      {"%H.%M:%S %Z", "", true, ".", ":", ""},
      {"%H.%M.%S", "", true, ".", "."},  // fi_FI
      {"%k:%M:%S", "", false, ":"},
      {"%-H:%M:%S", "", false, ":"},
      {"%-I:%M:%S %p", "", false, ":"},
      {"%0k:%M", "", true, ":"},
      {"%OH:%OM:%OS", "", true, ":"},
      {"%R", "", true, ":"},
      {"%Hh%Mm%Ss", "", true, "h", "m", "s"},
      {"%H%M%S", "", true, ":", ":", ""},
      {"%M:%S", "", false, ":"},  // no hour: the defaults
  };
  for (const auto& c : cases) {
    const LongTimeFormat f = LongTimeFormatFromStrftime(c.t_fmt, c.t_fmt_ampm);
    EXPECT_EQ(f.leading_zero_hours, c.zero) << c.t_fmt;
    EXPECT_EQ(f.separator, c.separator) << c.t_fmt;
    EXPECT_EQ(f.minute_separator, c.minute_separator) << c.t_fmt;
    EXPECT_EQ(f.seconds_suffix, c.seconds_suffix) << c.t_fmt;
  }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class ScopedLcAll : public ScopedVariable {
 public:
  explicit ScopedLcAll(const char* value) : ScopedVariable("LC_ALL", value) {}
};

TEST(UserLongTimeFormat, ReadsTheEnvironmentsLocale) {
  ScopedLcAll c_locale("C");
  const LongTimeFormat f = UserLongTimeFormat();
  EXPECT_TRUE(f.leading_zero_hours);
  EXPECT_EQ(f.separator, ":");
  EXPECT_EQ(FormatElapsedTime(Hms(0, 2, 17), f), "00:02:17");
}

TEST(UserLongTimeFormat, AnUnknownLocaleFallsBackToC) {
  ScopedLcAll missing("xx_NOWHERE.UTF-8");
  const LongTimeFormat f = UserLongTimeFormat();
  EXPECT_TRUE(f.leading_zero_hours);
  EXPECT_EQ(f.separator, ":");
}

// Locales whose time formats end their fields in unit words, and one whose
// clock has twelve hours and AM/PM (T_FMT "%r"), which a duration never
// shows: read from the system's own locale data, which the build generates
// beside the tests when the system lacks it.
TEST(UserLongTimeFormat, LocalesWithUnitWordsOrAnAmPmClock) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "00時00分01秒"},
      {"ko_KR.UTF-8", "00시 00분 01초"},
      {"en_US.UTF-8", "00:00:01"},
  };
  ScopedVariable locpath("LOCPATH", ORLANVEX_TEST_LOCALES);
  for (const auto& [name, one_second] : cases) {
    locale_t locale = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) {
      GTEST_SKIP() << name << " is neither installed nor generated (no localedef at build time)";
    }
    freelocale(locale);
    ScopedLcAll lc_all(name);
    EXPECT_EQ(FormatElapsedTime(Hms(0, 0, 1), UserLongTimeFormat()), one_second) << name;
  }
}

}  // namespace
}  // namespace orlanvex
