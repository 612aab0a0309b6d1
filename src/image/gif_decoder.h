// GifDecoder: walks a GIF's blocks in file order and builds GifImage's frame
// list. GifImage::LoadFromMemory is the way in; this header is apart so tests
// can set a small decoded-size limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "image/gif_reader.h"

namespace orlanvex {

// The most pixels one file may decode to, all frames together (one byte each).
// A frame or file beyond it is refused before anything is allocated for it.
inline constexpr std::size_t kMaxGifDecodedBytes = std::size_t{1} << 30;

class GifDecoder {
 public:
  GifDecoder(std::span<const std::uint8_t> data, std::string source,
             std::size_t max_decoded_bytes = kMaxGifDecodedBytes);
  GifImage Decode();

 private:
  // What the graphic control extension before an image says about it.
  struct GraphicControl {
    bool has_transparency = false;  // bit 0 of the flags byte
    std::uint8_t transparent_index = 0;
  };

  struct State {
    std::span<const std::uint8_t> data;  // the whole file
    std::size_t at = 0;                  // the next byte to read
    std::string source;                  // the file name for error texts
    std::size_t max_decoded_bytes = 0;   // the limit on all frames' pixels together
    std::size_t decoded_bytes = 0;       // the pixels of the frames so far
    int screen_width = 0;                // the logical screen, for frames stored with size 0
    int screen_height = 0;
    std::optional<std::vector<Rgb>> global_table;       // when the screen announces one
    std::optional<std::vector<Rgb>> first_frame_table;  // frame 0's local table, if any
    GraphicControl control;                // from the latest extension since the last image
    bool extensions_pending = false;       // extension blocks read since the last image
    std::vector<std::uint8_t> image_data;  // one image's compressed data, sub-blocks joined
    GifImage image;                        // the frame list being built
  };

  enum class Next { kContinue, kStop };

  [[noreturn]] void Fail(const char* reason) const;
  std::span<const std::uint8_t> Take(std::size_t count);
  std::uint8_t TakeByte();
  int TakeU16();
  std::vector<Rgb> TakeColourTable(int size_bits);
  void SkipSubBlocks();

  void ReadHeader();
  Next ReadBlock();
  void ReadExtension();
  void ReadGraphicControl();
  void ReadApplication();
  void ReadImage();
  bool GatherImageData();
  void DecodeImageData(GifFrame& frame, int min_code_size, bool has_data);
  void CheckFrameSize(int width, int height);
  void FinishTrailingExtensions();

  State s_;
};

}  // namespace orlanvex
