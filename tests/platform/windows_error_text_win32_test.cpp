// WindowsErrorText: a Windows error code in the system's English words with
// our Czech beside them, as ErrorText has errno values; error codes of the
// system's category come with the Czech through ErrorText too.
#include "platform/windows_error_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "platform/error_text.h"

namespace orlanvex {
namespace {

// The English words are the system's own (Wine's and Windows' differ), so
// only the Czech after them is fixed here.
TEST(WindowsErrorText, GivesTheSystemsWordsAndTheCzech) {
  const struct {
    DWORD code;
    std::string czech;
  } cases[] = {
      {ERROR_ACCESS_DENIED, "Přístup odepřen"},
      {ERROR_FILE_NOT_FOUND, "Soubor nebo složka neexistuje"},
      {ERROR_BAD_EXE_FORMAT, "Soubor není spustitelný program"},
  };
  for (const auto& c : cases) {
    const std::string text = WindowsErrorText(c.code);
    const std::size_t bar = text.find(" | ");
    ASSERT_NE(bar, std::string::npos) << text;
    EXPECT_GT(bar, 0u) << text;
    EXPECT_NE(text[bar - 1], '.') << text;
    EXPECT_EQ(text.substr(bar + 3), c.czech);
    // Through an error code, whether the C library reads it as an errno value or not.
    EXPECT_TRUE(ErrorText(std::error_code(static_cast<int>(c.code), std::system_category()))
                    .ends_with(" | " + c.czech))
        << ErrorText(std::error_code(static_cast<int>(c.code), std::system_category()));
  }
  EXPECT_EQ(WindowsErrorText(0x2FFFFFFF), "error 805306367 | chyba 805306367");
}

}  // namespace
}  // namespace orlanvex
