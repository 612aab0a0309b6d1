// What both converters share once the frames are there: the five scheduled
// direction blocks written as sprites and index lines, and where a slot's GIF
// copy goes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "convert/convert_host.h"
#include "convert/index_lines.h"
#include "convert/slot_job.h"

namespace orlanvex {

// Writes frame `frame` as the sprite file at `path`; returns the sprite's width.
using FrameSpriteWriter = std::function<int(std::size_t frame, const std::string& path)>;

// The five rows of the schedule for result's frame count and the file's
// directions (8 or 1); the bar moves after every row, also an empty one. The
// names of the sprite files written and their index lines join result's, in
// writing order.
void WriteScheduledSprites(const FrameSpriteWriter& write_sprite, const SlotJob& job,
                           std::size_t directions, ConvertHost& host, ConvertResult& result);

// The folder of a run's GIF copies: beside its export folder, "_GIF" added.
std::string GifCopyFolderOf(const std::string& export_dir);

// The slot's GIF copy: export folder + "_GIF", then the slot's GIF name.
// Creates the folder when missing; nothing for a slot without a GIF name.
std::optional<std::string> PrepareGifCopyPath(const SlotJob& job);

}  // namespace orlanvex
