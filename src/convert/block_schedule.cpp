/*
 * Cuts an animation's frames into half-open ranges, one for each sprite row.
 */
#include "convert/block_schedule.h"

namespace orlanvex {

std::size_t BlockLength(std::size_t frame_count) {
  return frame_count / kDirectionBlocks;
}

BlockSchedule MakeBlockSchedule(std::size_t frame_count, std::size_t directions) {
  const bool one = directions == 1;
  const std::size_t n = one ? frame_count : BlockLength(frame_count);
  BlockSchedule rows{};
  for (std::size_t row = 0; row < kScheduleRows; ++row) {
    const std::size_t block = one ? 0 : kRowBlocks[row];
    // With 83 frames in eight directions n is 10, so row 2 (block 7) runs from 70 to 80.
    rows[row] = BlockRow{block, static_cast<int>(row), block * n, block * n + n};
  }
  return rows;
}

}  // namespace orlanvex
