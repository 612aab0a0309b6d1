// Which names --clean may take: exactly the sprite names a run writes.
#include "run/stale_sprites.h"

#include <gtest/gtest.h>

namespace orlanvex {
namespace {

TEST(IsSpriteFileName, OnlyTheNamesARunWrites) {
  const std::pair<const char*, bool> cases[] = {
      {"0_0.bmp", true},       {"5_2.bmp", true},    {"64_117.bmp", true},
      {"65_0.bmp", false},  // past the slot table's last sprite number
      {"05_0.bmp", false},     {"5_00.bmp", false},  {"5_0.BMP", false},
      {"5_0.bmp.part", false}, {"x5_0.bmp", false},  {"5-0.bmp", false},
      {"5_0_1.bmp", false},    {"_0.bmp", false},    {"5_.bmp", false},
      {"+5_0.bmp", false},     {"liste.txt", false}, {"5_0.gif", false},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(IsSpriteFileName(name), expected) << name;
}

}  // namespace
}  // namespace orlanvex
