#include "convert/index_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

using test::ReadFile;

// The game reads the file byte by byte: ASCII, CR LF after every line, and no
// byte-order mark in front, whatever the system's code page (also UTF-8).
TEST(SaveIndexFile, WritesAsciiLinesEndingInCrLfWithNothingInFront) {
  test::TempDir temp;
  const std::string path = temp.Folder() + kIndexFileName;
  SaveIndexFile(path, {"0:0", "CenterX:18", "CenterY:0", "64:12", "CenterX:0", "CenterY:0"});
  EXPECT_EQ(ReadFile(path),
            "0:0\r\nCenterX:18\r\nCenterY:0\r\n64:12\r\nCenterX:0\r\nCenterY:0\r\n");
}

TEST(SaveIndexFile, NoLinesGiveZeroBytesAndReplaceAnOlderFile) {
  test::TempDir temp;
  const std::string path = temp.Folder() + kIndexFileName;
  WriteWholeFile(path, "an older, longer index\r\n");
  SaveIndexFile(path, {});
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(ReadFile(path), "");
}

// Paths beyond ASCII reach the file system as UTF-16 on Windows.
TEST(SaveIndexFile, ExportFolderWithLettersBeyondAscii) {
  test::TempDir temp;
  const std::string folder = temp.Folder() + "Export Žluťoučký kůň";
  ASSERT_TRUE(ForceDirectories(folder));
  const std::string path = folder + kPathSeparator + kIndexFileName;
  SaveIndexFile(path, {"5:0", "CenterX:3", "CenterY:0"});
  EXPECT_EQ(ReadFile(path), "5:0\r\nCenterX:3\r\nCenterY:0\r\n");
}

}  // namespace
}  // namespace orlanvex
