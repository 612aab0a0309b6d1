/*
 * Turns a GifFixture into GIF bytes in memory and, on request, into a file. The screen and the
 * optional loop extension come first, then each frame passes through reordering, shortening, LZW
 * coding and splitting into sub-blocks, and last come the optional comment and trailer. The frames
 * share one growing buffer, so a frame that cuts its data off ends the whole output there. Sizes
 * and counts that disagree are mostly written as given, since damaged files are wanted too.
 */
#include "support/gif_fixture.h"

#include <string_view>

#include "image/gif_blocks.h"
#include "image/gif_lzw_encode.h"
#include "platform/file_system.h"

namespace orlanvex::test {
namespace {

// Rows go out in GIF's four interlace passes: a height of 10 gives rows 0, 8, then 4, then 2, 6,
// then 1, 3, 5, 7, 9. Needs width * height pixels, as whole rows are copied unchecked.
std::vector<std::uint8_t> InterlacedOrder(const std::vector<std::uint8_t>& pixels, int width,
                                          int height) {
  std::vector<std::uint8_t> out;
  out.reserve(pixels.size());
  constexpr int kStart[] = {0, 4, 2, 1};
  constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kStart[pass]; y < height; y += kStep[pass]) {
      const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
      out.insert(out.end(), row, row + width);
    }
  }
  return out;
}

void PutComment(GifBytes& out) {
  constexpr std::string_view kText = "made by the test writer";
  // The text is a single sub-block whose length must fit one byte, so it may not grow past 255
  // characters.
  out.insert(out.end(), {0x21, 0xFE, static_cast<std::uint8_t>(kText.size())});
  out.insert(out.end(), kText.begin(), kText.end());
  out.push_back(0x00);
}

// The pixels in stored order, as many as the frame encodes.
std::vector<std::uint8_t> StoredPixels(const GifFixtureFrame& frame, const GifFixture& fixture) {
  const bool screen_sized = frame.width == 0 || frame.height == 0;
  const int width = screen_sized ? fixture.screen_width : frame.width;
  const int height = screen_sized ? fixture.screen_height : frame.height;
  std::vector<std::uint8_t> pixels = frame.indices;
  // A pixel count that does not fill the frame keeps its given order, because reordering would
  // read past the end; the descriptor still says interlaced.
  if (frame.interlaced && pixels.size() == static_cast<std::size_t>(width) * height) {
    pixels = InterlacedOrder(pixels, width, height);
  }
  // Cutting after the reordering makes the limit count pixels in stored order.
  if (frame.encode_only && *frame.encode_only < pixels.size()) pixels.resize(*frame.encode_only);
  return pixels;
}

// Returns false when the frame's cut_data_after ended the data (and so the
// file) early.
bool PutFrame(GifBytes& out, const GifFixtureFrame& frame, const GifFixture& fixture) {
  if (frame.transparent_index || frame.delay_cs) {
    PutGraphicControl(out, frame.delay_cs.value_or(0), frame.transparent_index);
  }
  PutImageDescriptor(out, {frame.left, frame.top, frame.width, frame.height, frame.interlaced},
                     frame.local_table);
  // Sized from the full indices, even when encode_only drops the largest of them.
  const int code_size = frame.min_code_size.value_or(SmallestCodeSize(
      frame.local_table.empty() ? fixture.global_table : frame.local_table, frame.indices));
  out.push_back(static_cast<std::uint8_t>(code_size));
  const GifBytes blocks = SubBlocks(EncodeLzw(StoredPixels(frame, fixture), code_size));
  // A limit at or beyond the data's length cuts nothing, and the file goes on as usual.
  if (frame.cut_data_after && *frame.cut_data_after < blocks.size()) {
    out.insert(out.end(), blocks.begin(), blocks.begin() + *frame.cut_data_after);
    return false;
  }
  out.insert(out.end(), blocks.begin(), blocks.end());
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeGifFixture(const GifFixture& fixture) {
  GifBytes out;
  PutGifScreen(out, fixture.screen_width, fixture.screen_height, fixture.global_table);
  if (fixture.netscape_loop) PutLoopExtension(out);
  for (const GifFixtureFrame& frame : fixture.frames) {
    if (!PutFrame(out, frame, fixture)) return out;
  }
  if (fixture.comment_after_last_image) PutComment(out);
  if (fixture.trailer) out.push_back(kGifTrailer);
  return out;
}

void WriteGifFixture(const std::string& path, const GifFixture& fixture) {
  const GifBytes bytes = EncodeGifFixture(fixture);
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

GifFixtureFrame SolidFrame(int width, int height, std::uint8_t index,
                           std::vector<Rgb> local_table) {
  GifFixtureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.indices.assign(static_cast<std::size_t>(width) * height, index);
  frame.local_table = std::move(local_table);
  return frame;
}

void WriteUnitGif(const std::string& path, int frame_count) {
  constexpr int kWidth = 24, kHeight = 10, kBarRow = 4, kWidestBar = 20;
  GifFixture spec;
  spec.screen_width = kWidth;
  spec.screen_height = kHeight;
  spec.global_table = {{255, 0, 255}, {0, 200, 0}};
  for (int f = 0; f < frame_count; ++f) {
    GifFixtureFrame frame = SolidFrame(kWidth, kHeight, 0);
    // Frame 0 paints column 2 alone, frame 19 columns 2 to 21, and frame 20 starts again with one
    // pixel.
    for (int x = 2; x < 2 + 1 + f % kWidestBar; ++x) frame.indices[kBarRow * kWidth + x] = 1;
    spec.frames.push_back(frame);
  }
  WriteGifFixture(path, spec);
}

}  // namespace orlanvex::test
