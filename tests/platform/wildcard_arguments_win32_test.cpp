// Wildcards in file arguments, expanded by the program on Windows, where the
// shell leaves them as typed.
#include "platform/wildcard_arguments.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

TEST(WildcardArgumentsWin32, FileArgumentsBecomeTheFilesTheyMatch) {
  TempDir temp;
  const std::string units = temp.Folder() + "Módy";
  ASSERT_TRUE(ForceDirectories(units + "\\sub.flc"));  // a folder is no match
  for (const char* name : {"walk.flc", "run.flc", "die1.flc", "notes.txt"}) {
    WriteWholeFile(units + "\\" + name, "x");
  }
  const std::vector<std::string> arguments = {
      "orlanvex-cli.exe",  units + "\\*.flc",     "--export", "Výstup*",
      units + "\\r?n.FLC", units + "\\none*.flc", "-w",       units + "\\walk.flc",
  };
  const std::vector<std::string> expected = {
      "orlanvex-cli.exe",
      units + "\\die1.flc",
      units + "\\run.flc",
      units + "\\walk.flc",
      "--export",
      "Výstup*",              // no file matches: as typed
      units + "\\run.flc",    // letter case is Windows's
      units + "\\none*.flc",  // no file matches: as typed, for the error to name
      "-w",
      units + "\\walk.flc",
  };
  EXPECT_EQ(ExpandWildcards(arguments), expected);
}

// The folder part as typed, its separator kept, at each way of typing it:
// a backslash, a forward slash, both, a drive letter alone (relative to that
// drive's current folder) and none (the current folder). A wildcard in the
// folder part alone makes no pattern, nor does the program's name or an option.
TEST(WildcardArgumentsWin32, KeepsTheFolderPartWithItsSeparator) {
  TempDir temp;
  const std::string units = temp.Folder() + "units";
  ASSERT_TRUE(ForceDirectories(units + "\\sub"));
  for (const char* name : {"units\\walk.flc", "units\\run.flc", "units\\sub\\die1.flc"}) {
    WriteWholeFile(temp.Folder() + name, "x");
  }
  wchar_t previous[MAX_PATH];
  ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, previous), 0u);
  ASSERT_TRUE(SetCurrentDirectoryW(Utf8ToWide(temp.Folder()).c_str()));
  const std::string drive = temp.Folder().substr(0, 2);  // "C:"
  ASSERT_EQ(drive[1], ':');
  struct Case {
    std::string pattern;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {units + "\\*.flc", {units + "\\run.flc", units + "\\walk.flc"}},
      {"units\\*.flc", {"units\\run.flc", "units\\walk.flc"}},
      {"units/*.flc", {"units/run.flc", "units/walk.flc"}},
      {"units/sub\\*.flc", {"units/sub\\die1.flc"}},
      {"units\\sub/d*", {"units\\sub/die1.flc"}},
      {"units*\\walk.flc", {"units*\\walk.flc"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected = {"orlanvex-cli.exe"};
    expected.insert(expected.end(), c.files.begin(), c.files.end());
    EXPECT_EQ(ExpandWildcards({"orlanvex-cli.exe", c.pattern}), expected) << c.pattern;
  }
  // The program's name and an option are never patterns, whatever they match.
  ASSERT_TRUE(ForceDirectories(temp.Folder() + "-o"));
  WriteWholeFile(temp.Folder() + "-o\\x.flc", "x");
  EXPECT_EQ(ExpandWildcards({"units\\*.flc", "-o\\*.flc"}),
            (std::vector<std::string>{"units\\*.flc", "-o\\*.flc"}));
  ASSERT_TRUE(SetCurrentDirectoryW(Utf8ToWide(units).c_str()));
  EXPECT_EQ(ExpandWildcards({"orlanvex-cli.exe", drive + "*.flc"}),
            (std::vector<std::string>{"orlanvex-cli.exe", drive + "run.flc", drive + "walk.flc"}));
  EXPECT_EQ(ExpandWildcards({"orlanvex-cli.exe", "w*.flc"}),
            (std::vector<std::string>{"orlanvex-cli.exe", "walk.flc"}));
  SetCurrentDirectoryW(previous);
}

}  // namespace
}  // namespace orlanvex::test
