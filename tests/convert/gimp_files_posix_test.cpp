// Files laid out as GIMP 2.10's export writes them, through every converter
// with the real ffmpeg: the built-in reader and auto convert each, with a
// warning where the pad byte after the last frame is missing; ffmpeg gives
// the built-in converter's sprites, or, where it loses the last frame, fails
// on the difference: never other sprites as success.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_gimp_fixtures.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

constexpr const char* kMissingPad = ": the pad byte after the last frame is missing";
constexpr const char* kDiffers = ": ffmpeg's GIF differs from the file";

bool Holds(const std::vector<std::string>& log, const std::string& part) {
  return std::any_of(log.begin(), log.end(), [&part](const std::string& line) {
    return line.find(part) != std::string::npos;
  });
}

class GimpFiles : public testing::TestWithParam<GimpForm> {
 protected:
  void SetUp() override {
    const std::optional<std::string> real = FindConverter("", "/usr/bin:/bin");
    ASSERT_TRUE(real.has_value()) << ConverterNotFoundLine();
    ffmpeg_ = *real;
    flic_ = dir_.Folder() + "walk.flc";
    WriteBytes(flic_, EncodeGimpFlic(GimpFixtureSpec(GetParam())));
    ASSERT_TRUE(ForceDirectories(dir_.Folder() + "temp"));
  }

  ConvertResult Run(ConverterKind converter, const std::string& export_name) {
    host_.log.clear();
    SlotJob job{0, flic_, dir_.Folder() + export_name, "walk"};
    EXPECT_TRUE(ForceDirectories(job.export_dir));
    ConvertSetup setup;
    setup.converter_path = converter == ConverterKind::kBuiltin ? "" : ffmpeg_;
    setup.temp_folder = dir_.Folder() + "temp" + kPathSeparator;
    setup.converter = converter;
    return Convert(job, host_, setup);
  }

  std::vector<std::uint8_t> Sprite(const std::string& export_name, const std::string& name) const {
    return ReadFileBytes(dir_.Folder() + export_name + "/" + name);
  }

  TempDir dir_;
  std::string ffmpeg_;
  std::string flic_;
  RecordingHost host_;
};

TEST_P(GimpFiles, ConvertOnEveryConverterWithoutWrongSprites) {
  const bool odd = GetParam() == GimpForm::kOddLastFrame;
  const ConvertResult builtin = Run(ConverterKind::kBuiltin, "Builtin");
  ASSERT_EQ(builtin.status, ConvertStatus::kConverted) << testing::PrintToString(host_.log);
  EXPECT_EQ(builtin.frame_count, 16u);
  EXPECT_EQ(builtin.sprite_files.size(), 10u);
  EXPECT_EQ(Holds(host_.log, flic_ + kMissingPad), odd);

  const ConvertResult automatic = Run(ConverterKind::kAuto, "Auto");
  ASSERT_EQ(automatic.status, ConvertStatus::kConverted);
  EXPECT_EQ(Holds(host_.log, flic_ + kMissingPad), odd);
  EXPECT_FALSE(Holds(host_.log, "ffmpeg"));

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
    EXPECT_TRUE(Holds(host_.log, flic_ + kDiffers)) << testing::PrintToString(host_.log);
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
    EXPECT_TRUE(Holds(host_.log, flic_ + ": the FLIC file is cut short"))
        << testing::PrintToString(host_.log);
  }
}

INSTANTIATE_TEST_SUITE_P(Gimp, GimpFiles, testing::ValuesIn(kGimpForms),
                         [](const testing::TestParamInfo<GimpForm>& info) {
                           return std::string(GimpFormName(info.param));
                         });

}  // namespace
}  // namespace orlanvex::test
