// Links planted where the run writes: a link at a file's own name, at the
// name of its old temporary file or at a probe's, is never written through.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "platform/new_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

class PlantedLink : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir_.path() / "elsewhere");
    fs::create_directory(dir_.path() / "export");
    WriteNewFile(Target(), "not yours");
  }
  std::string Target() const { return dir_.Folder() + "elsewhere/file.txt"; }
  std::string Export(const std::string& name) const { return dir_.Folder() + "export/" + name; }
  void Plant(const std::string& name) {
    fs::create_symlink(ToFsPath(Target()), ToFsPath(Export(name)));
  }

  TempDir dir_;
};

TEST_F(PlantedLink, CreateNewFileRefusesALinkToAFileOrToNothing) {
  Plant("0_0.bmp");
  EXPECT_FALSE(CreateNewFile(Export("0_0.bmp"), "BM").created);
  fs::create_symlink(ToFsPath(dir_.Folder() + "elsewhere/none"), ToFsPath(Export("1_0.bmp")));
  EXPECT_FALSE(CreateNewFile(Export("1_0.bmp"), "BM").created);
  EXPECT_FALSE(fs::exists(ToFsPath(dir_.Folder() + "elsewhere/none")));
  EXPECT_EQ(ReadFile(Target()), "not yours");
  EXPECT_TRUE(IsLink(Export("0_0.bmp")));
  EXPECT_TRUE(IsLink(Export("1_0.bmp")));
  EXPECT_FALSE(IsLink(Target()));
}

// The old fixed temporary names, and the target itself: the link is replaced
// as a name, never written through.
TEST_F(PlantedLink, WholeFileWriteNeverWritesThroughOne) {
  for (const std::string name : {"liste.txt.part", "s.png.part", "liste.txt"}) Plant(name);
  WriteWholeFile(Export("liste.txt"), "0:0\r\n");
  WriteWholeFile(Export("s.png"), "PNG");
  EXPECT_EQ(ReadFile(Target()), "not yours");
  EXPECT_EQ(ReadFile(Export("liste.txt")), "0:0\r\n");
  EXPECT_FALSE(IsLink(Export("liste.txt")));
}

TEST_F(PlantedLink, WriteProbeNeverWritesThroughOne) {
  Plant("~orlanvex-write-probe");
  EXPECT_TRUE(FolderWritable(dir_.Folder() + "export"));
  EXPECT_EQ(ReadFile(Target()), "not yours");
  EXPECT_TRUE(IsLink(Export("~orlanvex-write-probe")));
}

}  // namespace
}  // namespace orlanvex::test
