// Where the file dialog's folder is kept, from XDG_CONFIG_HOME and HOME set,
// empty, unset, relative or unusable: a settings place that cannot be used
// costs only the convenience, is said once, and is never made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <utility>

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
    std::string file, base;
  };
  const Value unset;
  const Case cases[] = {
      {"/cfg", "/home/u", "/cfg/orlanvex/last-folder", "/cfg"},
      {"/cfg", unset, "/cfg/orlanvex/last-folder", "/cfg"},
      {unset, "/home/u", "/home/u/.config/orlanvex/last-folder", "/home/u"},
      {"", "/home/u", "/home/u/.config/orlanvex/last-folder", "/home/u"},
      // The base directory rules: a relative folder is to be ignored.
      {"cfg", "/home/u", "/home/u/.config/orlanvex/last-folder", "/home/u"},
      {"cfg", unset, "", ""},
      {unset, "", "", ""},
      {"", unset, "", ""},
      {unset, unset, "", ""},
  };
  for (const Case& c : cases) {
    ScopedVariable xdg("XDG_CONFIG_HOME", c.xdg_config_home), home("HOME", c.home);
    const SettingsFile file = DefaultLastFolderFile();
    EXPECT_EQ(file.path, c.file) << "XDG_CONFIG_HOME " << c.xdg_config_home.value_or("(unset)")
                                 << ", HOME " << c.home.value_or("(unset)");
    EXPECT_EQ(file.base, c.base);
  }
}

// What each variable holds in a row below.
enum class Place { kUnset, kEmpty, kRelative, kFolder, kMissing, kNotAFolder, kUnwritable };

struct Row {
  const char* name;
  Place xdg_config_home, home;
  const char* kept_in;  // the variable whose folder keeps it; "" when nothing is kept
  const char* reason;   // the start of the one log line's reason, {base} for the base
};

const Row kRows[] = {
    {"home", Place::kUnset, Place::kFolder, "HOME", ""},
    {"home_unset", Place::kUnset, Place::kUnset, "",
     "neither XDG_CONFIG_HOME nor HOME is set | není nastavena ani XDG_CONFIG_HOME, ani HOME"},
    {"home_empty", Place::kUnset, Place::kEmpty, "",
     "neither XDG_CONFIG_HOME nor HOME is set | není nastavena ani XDG_CONFIG_HOME, ani HOME"},
    {"home_missing", Place::kUnset, Place::kMissing, "",
     "HOME {base} does not exist | HOME {base} neexistuje"},
    {"home_not_a_folder", Place::kUnset, Place::kNotAFolder, "",
     "HOME {base} is not a folder | HOME {base} není adresář"},
    {"home_unwritable", Place::kUnset, Place::kUnwritable, "",
     "Cannot create folder | Nelze vytvořit adresář {base}/"},
    {"xdg", Place::kFolder, Place::kMissing, "XDG_CONFIG_HOME", ""},
    {"xdg_missing", Place::kMissing, Place::kFolder, "",
     "XDG_CONFIG_HOME {base} does not exist | XDG_CONFIG_HOME {base} neexistuje"},
    {"xdg_empty", Place::kEmpty, Place::kFolder, "HOME", ""},
    {"xdg_relative", Place::kRelative, Place::kFolder, "HOME", ""},
    {"xdg_relative_home_unset", Place::kRelative, Place::kUnset, "",
     "neither XDG_CONFIG_HOME nor HOME is set | není nastavena ani XDG_CONFIG_HOME, ani HOME"},
};

class LastFolderPlaces : public testing::TestWithParam<Row> {
 protected:
  // The value for a variable; a folder that is not writable for this user
  // (root writes everywhere, but not under /proc).
  std::optional<std::string> ValueOf(Place place, const std::string& name) {
    const std::string path = dir_.Folder() + name;
    switch (place) {
      case Place::kUnset:
        return std::nullopt;
      case Place::kEmpty:
        return "";
      case Place::kRelative:
        return "relative";
      case Place::kFolder:
        EXPECT_TRUE(ForceDirectories(path));
        return path;
      case Place::kMissing:
        return path;
      case Place::kNotAFolder:
        WriteWholeFile(path, "mine");
        return path;
      case Place::kUnwritable:
        if (geteuid() == 0) return "/proc";
        EXPECT_TRUE(ForceDirectories(path));
        chmod(path.c_str(), 0500);
        return path;
    }
    return std::nullopt;
  }
  TempDir dir_, units_;
};

TEST_P(LastFolderPlaces, KeepsTheFolderOnlyBelowAUsableBaseAndSaysOnceWhenNot) {
  const Row& row = GetParam();
  const std::optional<std::string> xdg_value = ValueOf(row.xdg_config_home, "xdg");
  const std::optional<std::string> home_value = ValueOf(row.home, "home");
  ScopedVariable xdg("XDG_CONFIG_HOME", xdg_value), home("HOME", home_value);
  LastFolder last(DefaultLastFolderFile());
  const std::optional<std::string> first = last.RememberFolderOf(units_.Folder() + "walk.flc");
  const std::optional<std::string> second = last.RememberFolderOf(units_.Folder() + "run.flc");
  EXPECT_EQ(second, std::nullopt) << "said once";
  const std::string kept_in = row.kept_in;
  if (!kept_in.empty()) {
    EXPECT_EQ(first, std::nullopt) << first.value_or("");
    EXPECT_EQ(last.Get(), FromFsPath(units_.path()));
    const std::string base = kept_in == "HOME" ? *home_value + "/.config" : *xdg_value;
    EXPECT_EQ(ReadFile(base + "/orlanvex/last-folder"), FromFsPath(units_.path()));
    EXPECT_EQ(LastFolder(DefaultLastFolderFile()).Get(), FromFsPath(units_.path()));
  } else {
    std::string reason = row.reason;
    const std::string base =
        row.xdg_config_home == Place::kMissing ? *xdg_value : home_value.value_or("");
    for (std::size_t at = reason.find("{base}"); at != std::string::npos;
         at = reason.find("{base}", at + base.size())) {
      reason.replace(at, 6, base);
    }
    // The reason ends the line; a row gives its start.
    const std::string line = LastFolderNotKeptLine(reason);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->starts_with(line)) << *first << "\nnot " << line;
    EXPECT_EQ(last.Get(), "");
  }
  // The environment's folders are the user's: a missing one is never made,
  // nor one under a relative name.
  for (const auto& [place, value] :
       {std::pair(row.xdg_config_home, xdg_value), std::pair(row.home, home_value)}) {
    if (place == Place::kMissing) {
      EXPECT_FALSE(std::filesystem::exists(ToFsPath(*value)));
    }
  }
  EXPECT_FALSE(DirectoryExists("relative/orlanvex"));
}

INSTANTIATE_TEST_SUITE_P(Environments, LastFolderPlaces, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

TEST(LastFolderFile, UnusableSettingsFileKeepsNothingAndRaisesNothing) {
  TempDir dir, units;
  const std::string file = dir.Folder() + "a_file";
  WriteWholeFile(file, "mine");
  ASSERT_TRUE(ForceDirectories(dir.Folder() + "folder_as_file"));
  const std::string chosen = units.Folder() + "walk.flc";
  // Under a regular file, a folder where the file should be.
  for (const std::string& place :
       {file + "/orlanvex/last-folder", dir.Folder() + "folder_as_file"}) {
    LastFolder last({place, dir.Folder(), "HOME", {}});
    std::optional<std::string> line;
    EXPECT_NO_THROW(line = last.RememberFolderOf(chosen)) << place;
    EXPECT_TRUE(line.has_value()) << place;
    EXPECT_EQ(last.Get(), "") << place;
  }
  EXPECT_EQ(ReadFile(file), "mine");
  // No file named at all, and no reason: kept nowhere, and nothing to say.
  LastFolder nowhere({});
  EXPECT_EQ(nowhere.RememberFolderOf(chosen), std::nullopt);
  EXPECT_EQ(nowhere.Get(), "");
}

}  // namespace
}  // namespace orlanvex::test
