#include "convert/block_schedule.h"

namespace orlanvex {

namespace {

// The direction block of each row, in working order. Blocks 2, 3 and 4 are
// never read: the target scheme has five directions, the FLIC eight.
constexpr std::array<std::size_t, kScheduleRows> kRowBlocks = {1, 0, 7, 6, 5};

}  // namespace

std::size_t BlockLength(std::size_t frame_count) {
  return frame_count / kDirectionBlocks;
}

BlockSchedule MakeBlockSchedule(std::size_t frame_count) {
  const std::size_t n = BlockLength(frame_count);
  BlockSchedule rows{};
  for (std::size_t row = 0; row < kScheduleRows; ++row) {
    const std::size_t block = kRowBlocks[row];
    rows[row] = BlockRow{block, static_cast<int>(row), block * n, block * n + n};
  }
  return rows;
}

}  // namespace orlanvex
