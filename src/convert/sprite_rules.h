// What a slot's file header decides of its sprites beyond the frames: how
// the frames fall into directions and the colours they are drawn with.
// Directions: eight blocks (also for every file without Civilization III's
// fields), or one direction that every sprite number shows (an explosion
// looks the same from every side); any other count has no sprite set and
// fails the slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "convert/block_schedule.h"
#include "convert/sprite_colours.h"

namespace orlanvex {

struct SpriteRules {
  std::size_t directions = kDirectionBlocks;  // 8, or 1
  SpriteColours colours;
  // Why the slot fails: its header's count of directions, neither 1 nor 8.
  std::optional<std::string> refused;
};

SpriteRules SpriteRulesOf(const std::string& flic_path, std::span<const std::uint8_t> flic_bytes);

// The log line of a file of one direction, whose frames fill every sprite number.
std::string OneDirectionLine(const std::string& flic_path, std::size_t frames);

}  // namespace orlanvex
