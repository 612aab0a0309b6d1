// ReadWholeFile: every byte of a file under any name, up to the limit and no
// further, and why not as a value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

TEST(WholeFileRead, EveryByteUpToTheLimitUnderANonAsciiName) {
  TempDir dir;
  const std::string path = dir.Folder() + "chůze.flc";
  const std::string bytes("\x00\x1A\r\n\xFF", 5);
  WriteWholeFile(path, bytes);
  const WholeFile exact = ReadWholeFile(path, bytes.size());
  EXPECT_EQ(exact.fault, ReadFault::kNone) << exact.error;
  EXPECT_EQ(exact.bytes, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));

  const WholeFile over = ReadWholeFile(path, bytes.size() - 1);
  EXPECT_EQ(over.fault, ReadFault::kTooLarge);
  EXPECT_EQ(over.error, "File larger than 4 bytes | Soubor větší než 4 B");
  EXPECT_TRUE(over.bytes.empty());
}

TEST(WholeFileRead, MissingFileGivesTheSystemsReason) {
  TempDir dir;
  const WholeFile missing = ReadWholeFile(dir.Folder() + "missing.flc", 100);
  EXPECT_EQ(missing.fault, ReadFault::kCannotOpen);
  EXPECT_EQ(missing.error,
            "Cannot open file | Nelze otevřít soubor: No such file or directory | Soubor nebo "
            "složka neexistuje");
}

}  // namespace
}  // namespace orlanvex::test
