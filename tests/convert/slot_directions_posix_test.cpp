// How many directions a file's header gives decides its sprites: eight
// blocks, one direction under all five sprite numbers, or, for any other
// count, a failed slot that names it; on both converters alike.
#include <gtest/gtest.h>

#include <string>

#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/one_file_conversion.h"

namespace orlanvex::test {
namespace {

constexpr int kWidth = 24, kHeight = 18;

struct DirectionsCase {
  const char* name;
  FlicSpec spec;
  std::size_t sprites;  // 0: the slot fails
  const char* line;     // what the log must hold after the file's path; nullptr: none
};

class SlotDirections : public OneFileConversion<DirectionsCase> {};

TEST_P(SlotDirections, FillTheSpriteNumbersOrFailTheSlot) {
  const DirectionsCase& c = GetParam();
  SetUpWith(EncodeFlic(c.spec));
  std::vector<std::string> written;
  for (const ConverterKind converter : {ConverterKind::kBuiltin, ConverterKind::kFfmpeg}) {
    const std::string folder = converter == ConverterKind::kBuiltin ? "Builtin" : "Ffmpeg";
    SCOPED_TRACE(folder);
    const ConvertResult result = Run(converter, folder);
    EXPECT_EQ(result.status, c.sprites == 0 ? ConvertStatus::kFailed : ConvertStatus::kConverted)
        << testing::PrintToString(host_.log);
    EXPECT_EQ(result.sprite_files.size(), c.sprites);
    if (c.line) {
      EXPECT_TRUE(LogHolds(host_.log, flic_ + c.line)) << testing::PrintToString(host_.log);
    }
    EXPECT_EQ(result.one_direction.empty(), c.spec.civ3->directions != 1);
    written = result.sprite_files;
  }
  for (const std::string& name : written) {
    EXPECT_TRUE(ReadFile(dir_.Folder() + "Builtin/" + name) ==
                ReadFile(dir_.Folder() + "Ffmpeg/" + name))
        << name;
  }
}

// One direction: each sprite number holds every frame, the same five times.
TEST_F(SlotDirections, OneDirectionGivesItsFramesUnderEverySpriteNumber) {
  SetUpWith(EncodeFlic(Civ3UnitFlic(kWidth, kHeight, 1, 4)));
  const ConvertResult result = Run(ConverterKind::kBuiltin);
  ASSERT_EQ(result.sprite_files.size(), 20u);
  for (int number = 0; number < 5; ++number) {
    for (int frame = 0; frame < 4; ++frame) {
      const std::string name = std::to_string(number) + "_" + std::to_string(frame) + ".bmp";
      EXPECT_EQ(result.sprite_files[number * 4 + frame], name);
      EXPECT_TRUE(ReadFile(dir_.Folder() + "Export/" + name) ==
                  ReadFile(dir_.Folder() + "Export/0_" + std::to_string(frame) + ".bmp"))
          << name;
    }
  }
}

FlicSpec WithDirections(FlicSpec spec, int directions) {
  if (!spec.civ3) spec.civ3 = Civ3Header{};
  spec.civ3->directions = static_cast<std::uint16_t>(directions);
  return spec;
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SlotDirections,
    testing::Values(
        DirectionsCase{"eight", Civ3UnitFlic(kWidth, kHeight, 8, 2), 10, nullptr},
        DirectionsCase{"one", Civ3UnitFlic(kWidth, kHeight, 1, 3), 15,
                       ": one direction of 3 frames, shown under all five sprite numbers | "
                       "jeden směr, snímků 3, pod všemi pěti čísly spritů"},
        DirectionsCase{"one_of_one_frame", Civ3UnitFlic(kWidth, kHeight, 1, 1), 5,
                       ": one direction of 1 frame, shown"},
        DirectionsCase{"two", Civ3UnitFlic(kWidth, kHeight, 2, 4), 0,
                       ": its header gives 2 directions; a unit's animation has 8, or 1 shown "
                       "from every side | hlavička udává 2 směry; animace jednotky má 8 směrů, "
                       "nebo 1 pro všechny strany"},
        DirectionsCase{"nine", Civ3UnitFlic(kWidth, kHeight, 9, 1), 0,
                       ": its header gives 9 directions; a unit's animation has 8, or 1 shown "
                       "from every side | hlavička udává 9 směrů"},
        // No directions (as leader heads have): one plain animation in eight blocks.
        DirectionsCase{"none", WithDirections(UnitFlic(kWidth, kHeight, 16), 0), 10, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orlanvex::test
