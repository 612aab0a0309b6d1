// Which program folders are the system's on Windows: the Program Files
// folders the environment names, whatever the letter case.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/console_program.h"
#include "platform/file_system.h"

namespace orlanvex::test {
namespace {

TEST(SystemProgramFolderWin32, ProgramFilesAndBelowButNothingBeside) {
  const std::optional<std::string> program_files = EnvironmentVariable("ProgramFiles");
  ASSERT_TRUE(program_files && !program_files->empty());
  std::string lower = *program_files;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::pair<std::string, bool> cases[] = {
      {*program_files + "\\Orlanvex\\", true},
      {*program_files, true},
      {lower + "\\orlanvex\\", true},
      {*program_files + " Extra\\Orlanvex\\", false},
      {"C:\\Games\\Módy\\orlanvex-1.3.0-windows-x64\\", false},
  };
  for (const auto& [folder, system] : cases)
    EXPECT_EQ(IsSystemProgramFolder(folder), system) << folder;
}

}  // namespace
}  // namespace orlanvex::test
