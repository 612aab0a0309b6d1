// Which program folders are the system's: /usr and everything below it.
#include <gtest/gtest.h>

#include <string>

#include "platform/file_system.h"

namespace orlanvex::test {
namespace {

TEST(SystemProgramFolder, UsrAndBelowButNothingBeside) {
  const std::pair<const char*, bool> cases[] = {
      {"/usr/bin/", true},
      {"/usr", true},
      {"/usr/", true},
      {"/usr/local/games/orlanvex/", true},
      {"//usr//bin/", true},
      {"/usr/../home/modder/", false},
      {"/usrlocal/bin/", false},
      {"/opt/orlanvex/", false},
      {"/home/modder/Módy/", false},
      {"usr/bin/", false},
  };
  for (const auto& [folder, system] : cases)
    EXPECT_EQ(IsSystemProgramFolder(folder), system) << folder;
}

}  // namespace
}  // namespace orlanvex::test
