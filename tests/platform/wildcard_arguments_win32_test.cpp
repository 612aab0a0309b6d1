// Wildcards in file arguments, expanded by the program on Windows, where the
// shell leaves them as typed.
#include "platform/wildcard_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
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

}  // namespace
}  // namespace orlanvex::test
