// Files laid out as GIMP 2.10's export writes them, through every converter
// with the real ffmpeg: the built-in reader and auto convert each, with a
// warning where the pad byte after the last frame is missing; ffmpeg gives
// the built-in converter's sprites, or, where it loses the last frame, fails
// on the difference: never other sprites as success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/convert.h"
#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_gimp_fixtures.h"
#include "support/one_file_conversion.h"
#include "support/recording_host.h"

namespace orlanvex::test {
namespace {

constexpr const char* kMissingPad = ": the pad byte after the last frame is missing";
constexpr const char* kDiffers = ": ffmpeg's GIF differs from the file";

class GimpFiles : public OneFileConversion<GimpForm> {
 protected:
  void SetUp() override { SetUpWith(EncodeGimpFlic(GimpFixtureSpec(GetParam()))); }

  std::vector<std::uint8_t> Sprite(const std::string& export_name, const std::string& name) const {
    return ReadFileBytes(dir_.Folder() + export_name + "/" + name);
  }
};

TEST_P(GimpFiles, ConvertOnEveryConverterWithoutWrongSprites) {
  const bool odd = GetParam() == GimpForm::kOddLastFrame;
  const ConvertResult builtin = Run(ConverterKind::kBuiltin, "Builtin");
  ASSERT_EQ(builtin.status, ConvertStatus::kConverted) << testing::PrintToString(host_.log);
  EXPECT_EQ(builtin.frame_count, 16u);
  EXPECT_EQ(builtin.sprite_files.size(), 10u);
  EXPECT_EQ(LogHolds(host_.log, flic_ + kMissingPad), odd);

  const ConvertResult automatic = Run(ConverterKind::kAuto, "Auto");
  ASSERT_EQ(automatic.status, ConvertStatus::kConverted);
  EXPECT_EQ(LogHolds(host_.log, flic_ + kMissingPad), odd);
  EXPECT_FALSE(LogHolds(host_.log, "ffmpeg"));

  const ConvertResult ffmpeg = Run(ConverterKind::kFfmpeg, "Ffmpeg");
  EXPECT_FALSE(ffmpeg.frames_unchecked);
  // ffmpeg 5.1 drops a last frame chunk it cannot read whole: the
  // comparison with our decode fails that slot.
  ASSERT_EQ(ffmpeg.status == ConvertStatus::kConverted, !odd) << testing::PrintToString(host_.log);
  if (!odd) {
    ASSERT_EQ(ffmpeg.sprite_files, builtin.sprite_files);
    for (const std::string& name : builtin.sprite_files) {
      EXPECT_EQ(Sprite("Ffmpeg", name), Sprite("Builtin", name)) << name;
    }
  } else {
    EXPECT_TRUE(LogHolds(host_.log, flic_ + kDiffers)) << testing::PrintToString(host_.log);
  }
}

// One byte more missing is a file cut short on every converter: the pad byte
// after an odd last frame is forgiven, nothing else (of an even last frame,
// one missing byte is its own).
TEST_P(GimpFiles, OneByteMoreMissingIsCutShortOnEveryConverter) {
  FlicBytes bytes = EncodeGimpFlic(GimpFixtureSpec(GetParam()));
  bytes.pop_back();
  WriteBytes(flic_, bytes);
  for (const ConverterKind converter :
       {ConverterKind::kBuiltin, ConverterKind::kAuto, ConverterKind::kFfmpeg}) {
    const ConvertResult result = Run(converter, "Cut");
    EXPECT_EQ(result.status, ConvertStatus::kFailed);
    EXPECT_TRUE(LogHolds(host_.log, flic_ + ": the FLIC file is cut short"))
        << testing::PrintToString(host_.log);
  }
}

INSTANTIATE_TEST_SUITE_P(Gimp, GimpFiles, testing::ValuesIn(kGimpForms),
                         [](const testing::TestParamInfo<GimpForm>& info) {
                           return std::string(GimpFormName(info.param));
                         });

}  // namespace
}  // namespace orlanvex::test
