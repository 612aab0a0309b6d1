// GifImage: the reader for the converter's intermediate GIF. Every frame is
// decoded while loading, so the file is closed (and may be copied or deleted)
// before LoadFromFile returns. Each frame is read by itself: no disposal, no
// screen composition, no transparency applied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "image/surface8.h"
#include "platform/error.h"

namespace orlanvex {

// The most pixels one file may decode to, all frames together (one byte each),
// and so also the largest file read. A frame or file beyond it is refused
// before anything is allocated for it.
inline constexpr std::size_t kMaxGifDecodedBytes = std::size_t{1} << 30;

// A reader failure. what() is "<source>: <reason>"; reason() is the bare text
// ("Invalid GIF signature", "Premature end of data", ...).
class GifError : public Error {
 public:
  GifError(const std::string& source, const std::string& reason);
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// One item of the frame list: an image, or trailing extension blocks that no
// image follows (then HasImage() is false and the sizes are 0).
class GifFrame {
 public:
  bool HasImage() const { return has_image_; }
  // The stored sizes; a stored 0 in either takes the logical screen's size for both.
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Interlaced() const { return interlaced_; }

  // The frame's indexed picture. Raises GifError "No global or local color
  // table defined" when the frame has no table of its own, the GIF no global
  // one and frame 0 no local one. Must not be called on an item without image.
  const Surface8& Bitmap() const;

 private:
  friend class GifDecoder;

  bool has_image_ = false;
  int width_ = 0;
  int height_ = 0;
  bool interlaced_ = false;
  bool has_colour_table_ = false;  // the active table was found at load
  std::string source_;             // for the error text
  Surface8 bitmap_;
};

class GifImage {
 public:
  // Reads the whole file; errors name the file.
  static GifImage LoadFromFile(const std::string& path_utf8);
  // For tests and fuzzing; errors name source_name.
  static GifImage LoadFromMemory(std::span<const std::uint8_t> data,
                                 const std::string& source_name = "<memory>",
                                 std::size_t max_decoded_bytes = kMaxGifDecodedBytes);

  std::size_t FrameCount() const { return frames_.size(); }
  const GifFrame& Frame(std::size_t i) const { return frames_.at(i); }

 private:
  friend class GifDecoder;
  std::vector<GifFrame> frames_;
};

}  // namespace orlanvex
