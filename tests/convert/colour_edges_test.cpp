// Every colour rule at its edges, one value on each side, on both ways a
// frame becomes a sprite: a frame of the converter's GIF, and an indexed
// frame straight from our FLIC reader (the built-in converter), whose crop
// reads the palette rather than the pixels.
#include <gtest/gtest.h>

#include <ostream>

#include "convert/extract_sprite.h"
#include "image/gif_reader.h"
#include "image/gif_writer.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

using test::RecordingHost;
using test::TempDir;

constexpr Rgb kPurple = {255, 0, 255};
constexpr Rgb kFigure = {40, 160, 32};
constexpr Argb kBlack = 0xFF000000;
constexpr Argb k8 = 0xFF080808;
constexpr Argb k247 = 0xFFF7F7F7;

struct EdgeCase {
  const char* rule;
  Rgb colour;
  bool has_green;   // the crop takes it in
  Argb option_off;  // what the sprite holds with the near-black option off
  Argb option_on;   // and on
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.rule << " (" << int(c.colour.r) << ", " << int(c.colour.g) << ", " << int(c.colour.b)
      << ")";
}

Argb Packed(Rgb c) {
  return MakeArgb(c.r, c.g, c.b);
}

const EdgeCase kCases[] = {
    // Green for the crop and the background: any green byte but 0.
    {"no green", {7, 0, 7}, false, 0, 0},
    {"green 1", {9, 1, 9}, true, MakeArgb(9, 1, 9), MakeArgb(9, 1, 9)},
    {"green 1 near black", {0, 1, 0}, true, MakeArgb(0, 1, 0), k8},
    // The purple family: full red and full blue, green short of full.
    {"purple, green 254", {255, 254, 255}, true, kBlack, kBlack},
    {"purple, green 1", {255, 1, 255}, true, kBlack, kBlack},
    {"white", {255, 255, 255}, true, MakeArgb(255, 255, 255), k247},
    {"red 254", {254, 254, 255}, true, MakeArgb(254, 254, 255), k247},
    {"blue 254", {255, 254, 254}, true, MakeArgb(255, 254, 254), k247},
    // Near black: the packed value up to 0xFF070707, red first.
    {"near-black limit", {7, 7, 7}, true, MakeArgb(7, 7, 7), k8},
    {"blue past the limit", {7, 7, 8}, true, MakeArgb(7, 7, 8), MakeArgb(7, 7, 8)},
    {"green under the limit", {7, 6, 255}, true, MakeArgb(7, 6, 255), k8},
    {"green past the limit", {7, 8, 0}, true, MakeArgb(7, 8, 0), MakeArgb(7, 8, 0)},
    {"red under the limit", {6, 255, 255}, true, MakeArgb(6, 255, 255), k8},
    {"near-black replacement", {8, 8, 8}, true, k8, k8},
    // Near white: the packed value from 0xFFF8F8F8, red first.
    {"near-white limit", {248, 248, 248}, true, MakeArgb(248, 248, 248), k247},
    {"blue under the limit",
     {248, 248, 247},
     true,
     MakeArgb(248, 248, 247),
     MakeArgb(248, 248, 247)},
    {"green over the limit", {248, 249, 0}, true, MakeArgb(248, 249, 0), k247},
    {"green under white", {248, 247, 255}, true, MakeArgb(248, 247, 255), MakeArgb(248, 247, 255)},
    {"red over the limit", {249, 1, 0}, true, MakeArgb(249, 1, 0), k247},
    {"near-white replacement", {247, 247, 247}, true, k247, k247},
};

enum class FramePath { kGifFrame, kIndexedFrame };

void PrintTo(FramePath path, std::ostream* os) {
  *os << (path == FramePath::kGifFrame ? "GIF frame" : "indexed frame");
}

// A 3 x 2 frame on purple: the colour under test at the top left, the
// figure at the bottom right. Indices: 0 purple, 1 figure, 2 the colour.
const std::vector<std::uint8_t> kIndices = {2, 0, 0, 0, 0, 1};

Surface32 ExpectedSprite(const EdgeCase& c, bool near_black) {
  if (!c.has_green) {
    Surface32 figure(1, 1);
    figure.Clear(Packed(kFigure));
    return figure;
  }
  Surface32 sprite(3, 2);
  sprite.Clear(kBlack);
  sprite.SetPixel(0, 0, near_black ? c.option_on : c.option_off);
  sprite.SetPixel(2, 1, Packed(kFigure));
  return sprite;
}

class ColourEdges : public testing::TestWithParam<std::tuple<FramePath, EdgeCase>> {
 protected:
  Surface32 Extract(bool near_black) {
    const auto& [path, c] = GetParam();
    ConvertSetup setup;
    setup.near_black = near_black;
    setup.preview = host_.Preview();
    const std::string sprite_path = dir_.Folder() + "0_0.bmp";
    if (path == FramePath::kIndexedFrame) {
      Surface8 frame(3, 2);
      std::copy(kIndices.begin(), kIndices.end(), frame.Pixels().begin());
      frame.Colours()[0] = kPurple;
      frame.Colours()[1] = kFigure;
      frame.Colours()[2] = c.colour;
      ExtractSprite(frame, sprite_path, setup, host_);
      // The sheet keeps the sprite as the indices it was cut from.
      EXPECT_EQ(host_.shown_from_indices.back(), host_.shown.back());
    } else {
      GifSpec spec;
      spec.screen_width = 3;
      spec.screen_height = 2;
      spec.global_table = {kPurple, kFigure, c.colour, kPurple};
      spec.frames.push_back({});
      spec.frames[0].width = 3;
      spec.frames[0].height = 2;
      spec.frames[0].indices = kIndices;
      ExtractSprite(GifImage::LoadFromMemory(EncodeGif(spec), "edge.gif"), 0, sprite_path, setup,
                    host_);
    }
    return host_.shown.back();
  }

  TempDir dir_;
  RecordingHost host_;
};

TEST_P(ColourEdges, SpriteWithTheOptionOffAndOn) {
  const EdgeCase& c = std::get<1>(GetParam());
  EXPECT_EQ(Extract(false), ExpectedSprite(c, false));
  EXPECT_EQ(Extract(true), ExpectedSprite(c, true));
}

INSTANTIATE_TEST_SUITE_P(Rules, ColourEdges,
                         testing::Combine(testing::Values(FramePath::kGifFrame,
                                                          FramePath::kIndexedFrame),
                                          testing::ValuesIn(kCases)));

}  // namespace
}  // namespace orlanvex
