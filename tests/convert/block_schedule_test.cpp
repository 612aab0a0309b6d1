/*
 * Checks which frames of an animation become sprites and in what order. The frames are split into
 * eight equal blocks, the remainder is left over, and five rows take blocks 1, 0, 7, 6 and 5. One
 * test pins the block and sprite offset of each row, while a table of frame counts pins the block
 * length and the frame ranges.
 */
#include "convert/block_schedule.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orlanvex {
namespace {

using Frames = std::pair<std::size_t, std::size_t>;  // first, end (one past the last)

// Reduces the schedule to plain pairs, so that a whole schedule compares with one == and prints
// readably on failure.
std::vector<Frames> RowFrames(std::size_t frame_count) {
  std::vector<Frames> out;
  for (const BlockRow& row : MakeBlockSchedule(frame_count)) {
    out.emplace_back(row.first_frame, row.end_frame);
  }
  return out;
}

TEST(BlockScheduleTest, RowsTakeBlocksOneZeroSevenSixFiveWithOffsetsZeroToFour) {
  const BlockSchedule rows = MakeBlockSchedule(24);
  const std::size_t blocks[] = {1, 0, 7, 6, 5};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(rows[r].direction_block, blocks[r]) << "row " << r;
    EXPECT_EQ(rows[r].sprite_offset, r) << "row " << r;
  }
}

struct ScheduleCase {
  std::size_t frame_count;
  std::size_t n;
  std::vector<Frames> rows;
  friend void PrintTo(const ScheduleCase& c, std::ostream* os) {
    *os << c.frame_count << " frames";
  }
};

class BlockScheduleCases : public testing::TestWithParam<ScheduleCase> {};

// A row covers frames block * n up to, but not including, (block + 1) * n: for 43 frames n is 43 /
// 8 = 5, and block 7 gives 35 to 40.
TEST_P(BlockScheduleCases, FramesOfEveryRow) {
  const ScheduleCase& c = GetParam();
  EXPECT_EQ(BlockLength(c.frame_count), c.n);
  EXPECT_EQ(RowFrames(c.frame_count), c.rows);
}

INSTANTIATE_TEST_SUITE_P(FrameCounts, BlockScheduleCases,
                         testing::Values(
                             // 24 frames: 3-5, 0-2, 21-23, 18-20, 15-17; frames 6 to 14 unused.
                             ScheduleCase{24, 3, {{3, 6}, {0, 3}, {21, 24}, {18, 21}, {15, 18}}},
                             // 43 frames: n = 5, frames 40 to 42 belong to no block.
                             ScheduleCase{43, 5, {{5, 10}, {0, 5}, {35, 40}, {30, 35}, {25, 30}}},
                             ScheduleCase{16, 2, {{2, 4}, {0, 2}, {14, 16}, {12, 14}, {10, 12}}},
                             ScheduleCase{8, 1, {{1, 2}, {0, 1}, {7, 8}, {6, 7}, {5, 6}}},
                             // Fewer than eight frames: every row empty.
                             ScheduleCase{7, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
                             ScheduleCase{0, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}));

}  // namespace
}  // namespace orlanvex
