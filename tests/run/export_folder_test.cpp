// Where a unit loaded alone writes under the export root, and what the
// export name is relative to when files are dropped on the program.
#include "run/export_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace orlanvex {
namespace {

// A path written with '/', in this system's separators.
std::string P(std::string path) {
  std::replace(path.begin(), path.end(), '/', kPathSeparator);
  return path;
}

TEST(UnitExportFolder, AUnitAloneWritesIntoItsOwnFolder) {
  const struct {
    std::string root, unit, folder;
  } cases[] = {
      {"out", "Archer", "out/Archer"},
      {"out/", "Archer", "out/Archer"},
      {"out", "Čaroděj", "out/Čaroděj"},
      {"out", "", "out"},  // loose files, or a unit without a name: the root itself
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnitExportFolder(P(c.root), c.unit), P(c.folder)) << c.root << " " << c.unit;
  }
}

TEST(DroppedBaseFolder, BesideTheFirstDroppedPath) {
  const struct {
    std::vector<std::string> dropped;
    std::string base;
  } cases[] = {
      {{"mods/Archer"}, "mods/"},
      {{"mods/Archer/"}, "mods/"},  // a folder given with its separator
      {{"mods/Archer/Archer.ini"}, "mods/Archer/"},
      {{"mods/a/walk.flc", "other/run.flc"}, "mods/a/"},
      {{"walk.flc"}, ""},  // a bare name: the current folder
      {{}, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> dropped;
    for (const std::string& path : c.dropped) dropped.push_back(P(path));
    EXPECT_EQ(DroppedBaseFolder(dropped), P(c.base)) << (c.dropped.empty() ? "" : c.dropped[0]);
  }
}

}  // namespace
}  // namespace orlanvex
