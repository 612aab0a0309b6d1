// The FLIC file format's numbers: file magics, chunk types and header
// offsets. Every reader and writer of FLIC files here (the test side's writer
// too) takes them from here, so a magic or chunk type is spelled once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orlanvex::flic {

// File header (128 bytes, little-endian).
inline constexpr std::size_t kHeaderSize = 128;
inline constexpr std::size_t kSizeOffset = 0;     // u32: the whole file's size
inline constexpr std::size_t kMagicOffset = 4;    // u16: one of the magics below
inline constexpr std::size_t kFramesOffset = 6;   // u16: frames, without the ring frame
inline constexpr std::size_t kWidthOffset = 8;    // u16
inline constexpr std::size_t kHeightOffset = 10;  // u16
inline constexpr std::size_t kDepthOffset = 12;   // u16: bits per pixel; 0 means 8
inline constexpr std::size_t kSpeedOffset = 16;   // FLI: u16 in 1/70 s; FLC: u32 in ms
inline constexpr int kFliTicksPerSecond = 70;
inline constexpr std::size_t kFirstFrameOffset = 80;   // u32, FLC only
inline constexpr std::size_t kSecondFrameOffset = 84;  // u32, FLC only

// Civilization III keeps its own fields in the header's reserved bytes, all
// u16, marked by kCiv3Mark at kCiv3MarkOffset. Its unit files hold the frames
// direction after direction, each direction followed by one ring frame back to
// that direction's first frame, which the header's frame count leaves out.
inline constexpr std::size_t kCiv3MarkOffset = 88;
inline constexpr std::uint16_t kCiv3Mark = 28;
inline constexpr std::size_t kDirectionsOffset = 96;
inline constexpr std::size_t kFramesPerDirectionOffset = 98;
inline constexpr std::size_t kCanvasXOffset = 100;  // where the picture lies on the game's canvas
inline constexpr std::size_t kCanvasYOffset = 102;
inline constexpr std::size_t kCanvasWidthOffset = 104;  // 240 in the game's files
inline constexpr std::size_t kCanvasHeightOffset = 106;
inline constexpr std::size_t kDirectionMaskOffset = 110;  // a bit for each direction held

inline constexpr std::uint16_t kFliMagic = 0xAF11;  // Animator: 320 x 200, 6-bit colour
inline constexpr std::uint16_t kFlcMagic = 0xAF12;  // Animator Pro: any size, 8-bit colour
inline constexpr std::uint16_t kFlxMagic = 0xAF44;  // FLC with other depths; read at depth 8

inline constexpr int kIndexedDepth = 8;

// Chunks at file level: a u32 size (header included) and a u16 type.
inline constexpr std::size_t kChunkHeaderSize = 6;
inline constexpr std::uint16_t kPrefixChunk = 0xF100;  // settings of the program that wrote it
inline constexpr std::uint16_t kFrameChunk = 0xF1FA;
// A frame chunk's header: size, type, u16 sub-chunk count, u16 delay,
// u16 reserved, u16 width and height overrides.
inline constexpr std::size_t kFrameHeaderSize = 16;
inline constexpr std::size_t kFrameChunkCountOffset = 6;

// Sub-chunks of a frame.
inline constexpr std::uint16_t kColor256 = 4;   // palette packets, 8-bit components
inline constexpr std::uint16_t kDeltaFlc = 7;   // word-oriented delta (SS2)
inline constexpr std::uint16_t kColor64 = 11;   // palette packets, 6-bit components
inline constexpr std::uint16_t kDeltaFli = 12;  // byte-oriented line delta (LC)
inline constexpr std::uint16_t kBlack = 13;     // the whole picture index 0
inline constexpr std::uint16_t kByteRun = 15;   // run-length coded full picture (BRUN)
inline constexpr std::uint16_t kCopy = 16;      // the picture uncompressed
// The size field of every palette chunk in Civilization III's unit files:
// never set, it holds what a debugging heap fills new memory with.
inline constexpr std::uint32_t kUnsetChunkSize = 0xCDCDCDCD;
inline constexpr std::uint16_t kPostageStamp = 18;  // a thumbnail, not part of the picture

}  // namespace orlanvex::flic
