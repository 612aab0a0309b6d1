// --clean's walk of the export folder meets entries of every type under a
// sprite's name: only a regular file is a stale sprite, and only it goes;
// a link is not followed, so nothing outside the folder is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/file_system.h"
#include "run/stale_sprites.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

namespace fs = std::filesystem;

TEST(StaleSprites, OnlyRegularFilesAreStaleAndRemoved) {
  test::TempDir dir, outside;
  const std::string folder = dir.Folder() + "Export";
  const fs::path at = dir.path() / "Export";
  fs::create_directories(at);
  const std::string target_file = outside.Folder() + "kept.bmp";
  WriteWholeFile(target_file, "not ours");
  const std::pair<const char*, std::function<void(const fs::path&)>> entries[] = {
      {"0_0.bmp", [](const fs::path& p) { WriteWholeFile(p.string(), "old sprite"); }},
      {"1_0.bmp", [](const fs::path& p) { fs::create_directory(p); }},
      {"2_0.bmp", [&](const fs::path& p) { fs::create_symlink(target_file, p); }},
      {"3_0.bmp", [&](const fs::path& p) { fs::create_directory_symlink(outside.path(), p); }},
      {"4_0.bmp", [&](const fs::path& p) { fs::create_symlink(outside.path() / "gone.bmp", p); }},
      {"5_0.bmp", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
  };
  for (const auto& [name, make] : entries) make(at / name);

  const std::vector<std::string> stale = StaleSpriteFiles(folder, {});
  EXPECT_EQ(stale, std::vector<std::string>{"0_0.bmp"});
  EXPECT_EQ(RemoveSpriteFiles(folder, stale), 1u);
  EXPECT_FALSE(fs::exists(fs::symlink_status(at / "0_0.bmp")));
  for (const char* other : {"1_0.bmp", "2_0.bmp", "3_0.bmp", "4_0.bmp", "5_0.bmp"}) {
    EXPECT_TRUE(fs::exists(fs::symlink_status(at / other))) << other;
  }
  EXPECT_TRUE(FileExists(target_file));
  EXPECT_TRUE(fs::is_directory(outside.path()));
}

}  // namespace
}  // namespace orlanvex
