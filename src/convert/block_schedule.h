// The block schedule: which of an animation's eight direction blocks (the
// converter's GIF frames, or our reader's) become its five sprite numbers, in
// the order they are worked.
#pragma once

#include <array>
#include <cstddef>

namespace orlanvex {

inline constexpr std::size_t kDirectionBlocks = 8;
inline constexpr std::size_t kScheduleRows = 5;

// The direction block of each row, in working order: row r's frames are
// written under sprite number anim_number + r. Blocks 2, 3 and 4 are never
// read: the target scheme has five directions, the FLIC eight.
inline constexpr std::array<std::size_t, kScheduleRows> kRowBlocks = {1, 0, 7, 6, 5};

// One row: the frames of one direction block and the sprite number offset
// (added to anim_number) they are written under.
struct BlockRow {
  std::size_t direction_block;  // 0..7
  int sprite_offset;            // 0..4, also the progress step after the row
  std::size_t first_frame;      // the block's first frame
  std::size_t end_frame;        // one past its last; equal to first_frame when n is 0

  std::size_t FrameCount() const { return end_frame - first_frame; }
};

using BlockSchedule = std::array<BlockRow, kScheduleRows>;

// n: the frame count divided by 8, rounded towards zero. The frames past 8n
// belong to no block.
std::size_t BlockLength(std::size_t frame_count);

// The five rows in working order, every row's frames computed here once. An
// animation of one direction (directions 1) looks the same from every side:
// each row takes all its frames.
BlockSchedule MakeBlockSchedule(std::size_t frame_count, std::size_t directions = kDirectionBlocks);

}  // namespace orlanvex
