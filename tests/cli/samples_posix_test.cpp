// The samples a new user converts first (README's first example), through
// orlanvex-cli and the real converter.
#include <gtest/gtest.h>

#include "support/sample_conversion.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

TEST(Samples, ConvertToTheirSprites) {
  TempDir work;
  const ProgramResult result = ConvertSamples(ORLANVEX_CLI_PATH, ORLANVEX_SAMPLES, work.Folder());
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("Done. | Hotovo."), std::string::npos) << result.out;
  ExpectSampleSprites(work.Folder() + "Export");
}

}  // namespace
}  // namespace orlanvex::test
