// FlicAnimation: our own reader for FLIC animations (.fli, .flc), 8 bits per
// pixel. Every frame is decoded while loading; each frame is a whole picture
// with its own palette.
//
// Read: FLI (0xAF11) and FLC (0xAF12, and 0xAF44 at depth 8) with the chunks
// COLOR_256, COLOR_64, DELTA_FLC, DELTA_FLI, BLACK, BYTE_RUN and COPY, in any
// mix; postage stamps, prefix chunks and chunks of unknown types are skipped
// by their size. Tolerated (FlicPassedOver says so): bytes after the last
// frame that hold no frame chunk, a last frame chunk without its pad byte,
// and palette chunks whose size field is unset (as Civilization III writes
// them), read by their packets. Anything that cannot be read safely (a size that does not fit, a
// depth other than 8, a line or run outside the picture, bytes that are no
// chunk with frame chunks after them, the decoded-size limit) raises
// FlicError naming it.
//
// The frame count comes from the frame chunks; the header's count only
// decides one doubtful case. The ring frame rule: the last of n >= 2 frame
// chunks is the ring frame (dropped) when its picture and palette are exactly
// frame 1's, unless the header counts n frames: then the file means the last
// frame as a frame of its own. So a header count of 0, one too large or small,
// or a 0xAF44 magic do not let the ring frame through, and a file whose last
// frame merely repeats the first, counted by its header, keeps that frame.
//
// A header with Civilization III's fields (FlicCiv3Fields) giving D
// directions of F frames each replaces that rule: D x F frame chunks hold no
// ring frame; D x (F + 1) hold one after each direction's F frames, and the
// D of them are dropped when each is its direction's first frame again
// (picture and palette). Any other file with these fields keeps every frame,
// and RingFramesKept says why. The header's own frame count is not consulted:
// the fields say more than it does.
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

// The most pixels one file may decode to, all frames together (one byte
// each), and so also the largest file read. Beyond it the file is refused
// before anything is allocated for it.
inline constexpr std::size_t kMaxFlicDecodedBytes = std::size_t{1} << 30;

// What kind of thing stopped the reader. Another FLIC decoder may still read
// what this reader does not know: another colour depth, or a chunk of a type
// it has never seen. A chunk of a kind it knows that breaks that kind's rules
// is damage: another decoder would only guess at what it meant. Nobody reads
// a file that is not there, no FLIC file, or too large.
enum class FlicFault {
  kFile,          // the file: cannot be read, too large, no FLIC header, no frames
  kDepth,         // a colour depth other than 8
  kUnknownChunk,  // a chunk of a type never seen here whose size does not fit
  kDamaged,       // a known chunk breaking its rules, or unreadable bytes before frames
};

// A reader failure. what() is "<source>: <reason>"; reason() is the bare text,
// "English | Czech" (FlicReason), or a bilingual text of the file's reading.
class FlicError : public Error {
 public:
  FlicError(const std::string& source, const std::string& reason,
            FlicFault fault = FlicFault::kFile);
  const std::string& source() const { return source_; }
  const std::string& reason() const { return reason_; }
  FlicFault fault() const { return fault_; }

 private:
  std::string source_;
  std::string reason_;
  FlicFault fault_;
};

// A magic or a chunk type as the messages write it: "0xAF12".
std::string FlicHex(std::uint16_t value);

// Civilization III's fields in the header's reserved bytes (flic_format.h):
// how the frames fall into directions, and where the picture lies on the
// game's canvas.
struct FlicCiv3Fields {
  std::uint16_t directions = 0;  // 0 in files that are one plain animation
  std::uint16_t frames_per_direction = 0;
  std::uint16_t canvas_x = 0, canvas_y = 0;
  std::uint16_t canvas_width = 0, canvas_height = 0;
  std::uint16_t direction_mask = 0;

  // Whether the fields place the frames in directions at all.
  bool GiveDirections() const { return directions > 0 && frames_per_direction > 0; }
};

// The header's facts, which can be had without decoding a frame.
struct FlicHeader {
  std::uint32_t declared_size = 0;  // the whole file's size as the header states it
  std::uint16_t magic = 0;
  std::uint16_t frames = 0;  // the header's frame count, without the ring frame
  int delay_ms = 0;          // between frames; 0 when the bytes end before the speed field
  // Nothing without their mark, or when the bytes end before the whole header.
  std::optional<FlicCiv3Fields> civ3;
};

// The header of bytes that begin with one: nothing when they are too short
// to hold these fields or carry no FLIC magic.
std::optional<FlicHeader> ReadFlicHeader(std::span<const std::uint8_t> bytes);

// True when the bytes have a FLIC header whose size field is larger than
// they are: a download or copy that stopped part way, whose last frames are
// missing. Not for a file that lacks only the pad byte after an odd-length
// last frame whose sub-chunks are all there, which the header's size counts
// (FlicLacksOnlyPadByte): GIMP writes its files so.
bool FlicCutShort(std::span<const std::uint8_t> bytes);
bool FlicLacksOnlyPadByte(std::span<const std::uint8_t> bytes);

// Whether a converter may be handed the file at all: its header's picture
// passes the size limit our own reader sets (kMaxFlicDecodedBytes).
bool FlicPictureWithinLimit(std::span<const std::uint8_t> bytes);

// What the reader passed over in a file it read; nothing in a well-formed
// file. The format's chunks carry their size so that readers can skip what
// they do not know; bytes after the frames are what other tools leave there.
struct FlicPassedOver {
  // Types of chunks skipped, at file level or in a frame; each once, in the
  // order met. File-level types and sub-chunk types share the list.
  std::vector<std::uint16_t> unknown_chunk_types;
  // Bytes after the last frame that are not where the header's size says
  // the file ends: the header's size is wrong, and these are ignored.
  std::size_t ignored_bytes = 0;
  bool missing_pad_byte = false;  // the last frame chunk lacks its pad byte
  // Palette chunks whose size field is unset (flic::kUnsetChunkSize), read
  // by what their packets take instead.
  std::size_t unsized_palette_chunks = 0;
};

// Where the ring frames of the fields' directions stand among directions x
// (frames per direction + 1) frame chunks: after each direction's frames.
// Nothing for fields that give no directions.
std::vector<std::size_t> DirectionRingChunks(const FlicCiv3Fields& fields);

// The frame chunks of bytes with a FLIC header, counted by the sizes of the
// chunks at file level alone, none decoded: for a file the reader refuses,
// whose frames another decoder may still read. Nothing where a size does not
// fit before the bytes end.
std::optional<std::size_t> CountFrameChunks(std::span<const std::uint8_t> bytes);

// Why a file whose header gives directions of frames (FlicCiv3Fields) keeps
// every frame: its frame chunks are neither directions x frames nor that with
// a ring frame after each direction.
struct FlicRingFramesKept {
  std::size_t directions = 0;            // as the header gives them
  std::size_t frames_per_direction = 0;  // as the header gives them
  std::size_t frame_chunks = 0;          // as the file holds them
};

class FlicAnimation {
 public:
  // Reads the whole file; errors name the file. The tests' and benchmarks'
  // way: a run reads a slot's file once (slot_flic.h) and decodes its bytes.
  static FlicAnimation LoadFromFile(const std::string& path_utf8);
  // Errors name source_name.
  static FlicAnimation LoadFromMemory(std::span<const std::uint8_t> data,
                                      const std::string& source_name = "<memory>",
                                      std::size_t max_decoded_bytes = kMaxFlicDecodedBytes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The header's delay between frames, in milliseconds.
  int DelayMs() const { return delay_ms_; }
  // The frames, the ring frames not among them; never 0 for a loaded file.
  std::size_t FrameCount() const { return frames_.size(); }
  const Surface8& Frame(std::size_t i) const { return frames_.at(i); }
  // The ring frames dropped, by their places among the file's frame chunks
  // (counted from 0), in order; other decoders give them as frames.
  const std::vector<std::size_t>& RingFrameChunks() const { return ring_frame_chunks_; }
  bool HadRingFrame() const { return !ring_frame_chunks_.empty(); }
  std::size_t FrameChunkCount() const { return frames_.size() + ring_frame_chunks_.size(); }
  // Set only for a file with Civilization III's fields that keeps every frame.
  const std::optional<FlicRingFramesKept>& RingFramesKept() const { return ring_frames_kept_; }
  // Whether some frame's palette differs from the first frame's.
  bool PaletteChanges() const;
  const FlicPassedOver& PassedOver() const { return passed_over_; }

 private:
  friend class FlicDecoder;

  int width_ = 0;
  int height_ = 0;
  int delay_ms_ = 0;
  std::vector<std::size_t> ring_frame_chunks_;
  std::optional<FlicRingFramesKept> ring_frames_kept_;
  std::vector<Surface8> frames_;
  FlicPassedOver passed_over_;
};

}  // namespace orlanvex
