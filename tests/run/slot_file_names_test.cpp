// The name rule that gives a file without an option its slot: the longest
// name or alias that ends the stem's letters and digits, letter case aside.
#include "run/slot_file_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orlanvex {
namespace {

TEST(SlotForFileName, LongestNameOrAliasEndingTheStem) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"walk", 1},
      {"ArcherWalk", 1},
      {"Goblin_Attack2", 7},
      {"goblin attack", 6},  // alias attack; attack1 and attack2 need their digit
      {"Idle", 3},           // alias idle: the first Idle
      {"IDLE2", 10},         // idle2 is longer than any other ending
      {"idle_2", 10},        // the underscore goes before matching
      {"Death", 9},
      {"death2", 13},  // not Die 1: death2 is longer than death
      {"knight-death-1", 9},
      {"GetHit", 8},
      {"archer_hit", 8},
      {"LieDown", 12},
      {"lie", 12},
      {"walking", std::nullopt},  // a name inside, not at the end
      {"walk1", std::nullopt},
      {"other", std::nullopt},
      {"", std::nullopt},
      {"__", std::nullopt},
      {"Chůze", std::nullopt},  // only ASCII letters and digits count
      {"útokWalk", 1},
  };
  for (const auto& [stem, slot] : cases) EXPECT_EQ(SlotForFileName(stem), slot) << stem;
}

TEST(SlotForFilePath, TheStemOfTheFileNameOnly) {
  EXPECT_EQ(SlotForFilePath("units/walk/Run.FLC"), 2);       // the folder's name says nothing
  EXPECT_EQ(SlotForFilePath("die2.flc.flc"), std::nullopt);  // stem die2.flc ends in flc
}

// The one rule a pack, a drop and the name rule share for what a FLIC file
// is: a name with a stem, ending in .flc or .fli, letter case aside.
TEST(IsFlicFileName, AStemAndTheExtensionInAnyCase) {
  const std::pair<const char*, bool> cases[] = {
      {"walk.flc", true}, {"WALK.FLC", true},        {"a.Fli", true},       {"units/a.flc", true},
      {"x.flc", true},    {".flc", false},           {"units/.flc", false}, {"walk.flcx", false},
      {"walk.fl", false}, {"walk.gif", false},       {"walk_flc", false},   {"", false},
      {"flc", false},     {"units.flc/walk", false},
  };
  for (const auto& [path, flic] : cases) EXPECT_EQ(IsFlicFileName(path), flic) << path;
}

}  // namespace
}  // namespace orlanvex
