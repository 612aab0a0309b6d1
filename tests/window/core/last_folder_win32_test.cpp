// Where the file dialog's folder is kept on Windows, from APPDATA set,
// empty, unset, missing or not a folder: kept only below an existing
// APPDATA, said once when not, and APPDATA itself never made.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "window/core/last_folder.h"

namespace orlanvex::test {
namespace {

// Sets or removes APPDATA for one test and puts the old value back.
class ScopedAppData {
 public:
  explicit ScopedAppData(const std::optional<std::string>& value) {
    wchar_t old[32768];
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", old, 32768);
    if (length > 0 && length < 32768) old_ = std::wstring(old, length);
    Put(value ? std::optional<std::wstring>(Utf8ToWide(*value)) : std::nullopt);
  }
  ~ScopedAppData() { Put(old_); }
  ScopedAppData(const ScopedAppData&) = delete;
  ScopedAppData& operator=(const ScopedAppData&) = delete;

 private:
  static void Put(const std::optional<std::wstring>& value) {
    SetEnvironmentVariableW(L"APPDATA", value ? value->c_str() : nullptr);
  }
  std::optional<std::wstring> old_;
};

TEST(LastFolderWin32, KeptOnlyBelowAnExistingAppData) {
  TempDir dir, units;
  const std::string folder = dir.Folder() + "Roaming";
  const std::string missing = dir.Folder() + "gone";
  const std::string file = dir.Folder() + "a_file";
  ASSERT_TRUE(ForceDirectories(folder));
  WriteWholeFile(file, "mine");
  struct Case {
    std::optional<std::string> appdata;
    std::string reason;  // empty: kept
  };
  const Case cases[] = {
      {folder, ""},
      {std::nullopt, "APPDATA is not set | APPDATA není nastavena"},
      {"", "APPDATA is not set | APPDATA není nastavena"},
      {missing, "APPDATA " + missing + " does not exist | APPDATA " + missing + " neexistuje"},
      {file, "APPDATA " + file + " is not a folder | APPDATA " + file + " není adresář"},
  };
  const std::string chosen = units.Folder() + "walk.flc";
  const std::string units_folder = FromFsPath(units.path());
  for (const Case& c : cases) {
    const ScopedAppData appdata(c.appdata);
    LastFolder last(DefaultLastFolderFile());
    const std::optional<std::string> line = last.RememberFolderOf(chosen);
    EXPECT_EQ(last.RememberFolderOf(chosen), std::nullopt) << "said once";
    if (c.reason.empty()) {
      EXPECT_EQ(line, std::nullopt) << line.value_or("");
      EXPECT_EQ(ReadFile(folder + "\\Orlanvex\\last-folder.txt"), units_folder);
      EXPECT_EQ(last.Get(), units_folder);
    } else {
      EXPECT_EQ(line, LastFolderNotKeptLine(c.reason)) << c.appdata.value_or("(unset)");
      EXPECT_EQ(last.Get(), "");
    }
  }
  EXPECT_FALSE(DirectoryExists(missing));
  EXPECT_EQ(ReadFile(file), "mine");
}

}  // namespace
}  // namespace orlanvex::test
