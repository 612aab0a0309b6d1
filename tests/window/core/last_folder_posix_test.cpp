// Where the file dialog's folder is kept, from XDG_CONFIG_HOME and HOME set,
// empty, unset or unusable: a settings place that cannot be used costs only
// the convenience, never an error.
#include <gtest/gtest.h>

#include <optional>

#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/scoped_variable.h"
#include "support/temp_dir.h"
#include "window/core/last_folder.h"

namespace orlanvex::test {
namespace {

TEST(LastFolderFile, FromXdgConfigHomeElseHome) {
  using Value = std::optional<std::string>;
  struct Case {
    Value xdg_config_home, home;
    std::string file;
  };
  const Value unset;
  const Case cases[] = {
      {"/cfg", "/home/u", "/cfg/orlanvex/last-folder"},
      {"/cfg", unset, "/cfg/orlanvex/last-folder"},
      {unset, "/home/u", "/home/u/.config/orlanvex/last-folder"},
      {"", "/home/u", "/home/u/.config/orlanvex/last-folder"},
      // The base directory rules: a relative folder is to be ignored.
      {"cfg", "/home/u", "/home/u/.config/orlanvex/last-folder"},
      {unset, "", ""},
      {"", unset, ""},
      {unset, unset, ""},
  };
  for (const Case& c : cases) {
    ScopedVariable xdg("XDG_CONFIG_HOME", c.xdg_config_home), home("HOME", c.home);
    EXPECT_EQ(DefaultLastFolderFile(), c.file)
        << "XDG_CONFIG_HOME " << c.xdg_config_home.value_or("(unset)") << ", HOME "
        << c.home.value_or("(unset)");
  }
}

TEST(LastFolderFile, UnusableSettingsFolderKeepsNothingAndRaisesNothing) {
  TempDir dir, units;
  const std::string file = dir.Folder() + "a_file";
  WriteWholeFile(file, "mine");
  ASSERT_TRUE(ForceDirectories(dir.Folder() + "folder_as_file"));
  const std::string chosen = units.Folder() + "walk.flc";
  // Under a regular file, a folder where the file should be, an empty name.
  for (const std::string& place :
       {file + "/orlanvex/last-folder", dir.Folder() + "folder_as_file", std::string()}) {
    const LastFolder last(place);
    EXPECT_NO_THROW(last.RememberFolderOf(chosen)) << place;
    EXPECT_EQ(last.Get(), "") << place;
  }
  EXPECT_EQ(ReadFile(file), "mine");
}

}  // namespace
}  // namespace orlanvex::test
