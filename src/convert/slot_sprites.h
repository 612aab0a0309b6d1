// What both converters share once the frames are there: the slot's input as
// the run left it, the five scheduled direction blocks written as sprites and
// index lines, and where a slot's GIF copy goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/run_host.h"
#include "app/run_state.h"

namespace orlanvex {

// What Convert takes from the run-wide state, once, at its start.
struct SlotInput {
  std::uint8_t anim_number;
  std::string source_path;
  std::string export_dir;
  IndexLines& index_list;
};

SlotInput ReadSlotInput(const RunState& state);

// Writes frame `frame` as the sprite file at `path`; returns the sprite's width.
using FrameSpriteWriter = std::function<int(std::size_t frame, const std::string& path)>;

// The five rows of the schedule; the bar moves after every row, also an empty one.
void WriteScheduledSprites(std::size_t frame_count, const FrameSpriteWriter& write_sprite,
                           const SlotInput& input, RunHost& host);

// The slot's GIF copy: export folder + "_GIF", then the slot's GIF name.
// Creates the folder when missing; nothing for a number no slot has.
std::optional<std::string> PrepareGifCopyPath(const SlotInput& input);

}  // namespace orlanvex
