// Civilization III's unit files, whose palette chunks carry no size of their
// own (0xCDCDCDCD), through every converter with the real ffmpeg: the
// built-in reader and auto give the sprites the same file with true sizes
// gives, and say what they read past; ffmpeg takes the size for the rest of
// the frame and loses its picture, and the comparison with our decode fails
// the slot: never other sprites as success.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "convert/convert.h"
#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"
#include "support/one_file_conversion.h"
#include "support/recording_host.h"

namespace orlanvex::test {
namespace {

constexpr int kWidth = 16, kHeight = 8;
constexpr const char* kUnset = ": palette chunks with their size unset (0xCDCDCDCD): ";
constexpr const char* kDiffers = ": ffmpeg's GIF differs from the file";

class Civ3Files : public OneFileConversion<int> {};

TEST_F(Civ3Files, PaletteSizesUnsetGiveTheTrueFilesSprites) {
  const FlicBytes whole = EncodeFlic(Civ3UnitFlic(kWidth, kHeight, 8, 2));
  SetUpWith(whole);
  const ConvertResult truth = Run(ConverterKind::kBuiltin, "True");
  ASSERT_EQ(truth.status, ConvertStatus::kConverted) << testing::PrintToString(host_.log);
  EXPECT_FALSE(LogHolds(host_.log, kUnset));

  SetUpWith(WithPaletteSizesUnset(whole));
  for (const auto& [converter, folder] :
       {std::pair{ConverterKind::kBuiltin, "Builtin"}, std::pair{ConverterKind::kAuto, "Auto"}}) {
    SCOPED_TRACE(folder);
    const ConvertResult result = Run(converter, folder);
    ASSERT_EQ(result.status, ConvertStatus::kConverted) << testing::PrintToString(host_.log);
    EXPECT_EQ(result.frame_count, truth.frame_count) << "the ring frames left out";
    EXPECT_TRUE(LogHolds(host_.log, flic_ + kUnset)) << testing::PrintToString(host_.log);
    ASSERT_EQ(result.sprite_files, truth.sprite_files);
    for (const std::string& sprite : truth.sprite_files) {
      EXPECT_TRUE(ReadFile(dir_.Folder() + folder + "/" + sprite) ==
                  ReadFile(dir_.Folder() + "True/" + sprite))
          << sprite;
    }
  }

  const ConvertResult ffmpeg = Run(ConverterKind::kFfmpeg, "Ffmpeg");
  EXPECT_EQ(ffmpeg.status, ConvertStatus::kFailed);
  EXPECT_TRUE(LogHolds(host_.log, flic_ + kDiffers)) << testing::PrintToString(host_.log);
}

}  // namespace
}  // namespace orlanvex::test
