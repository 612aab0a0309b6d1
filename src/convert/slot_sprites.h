// What both converters share around their frames: the notes on our decode
// of the file, and once the frames are there the slot's finish (its lines,
// the five scheduled direction blocks written as sprites and index lines, the
// GIF copy), and where a slot's GIF copy goes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "convert/convert_host.h"
#include "convert/index_lines.h"
#include "convert/slot_job.h"
#include "convert/sprite_rules.h"
#include "image/flic_reader.h"

namespace orlanvex {

// Writes frame `frame` as the sprite file at `path`; returns the sprite's width.
using FrameSpriteWriter = std::function<int(std::size_t frame, const std::string& path)>;

// The five rows of the schedule for result's frame count and the file's
// directions (8 or 1); each row is a block done, also an empty one. The
// names of the sprite files written and their index lines join result's, in
// writing order.
void WriteScheduledSprites(const FrameSpriteWriter& write_sprite, const SlotJob& job,
                           std::size_t directions, ConvertHost& host, ConvertResult& result);

// What a slot's frames become, whichever converter gave them.
struct SlotFrames {
  std::size_t count = 0;  // the animation's frames
  FrameSpriteWriter write_sprite;
  std::function<void()> write_gif_copy;  // called when the setup asks for a copy
};

// Before anything is converted, the notes on our decode of the slot's file:
// the chunks passed over, and why its ring frames stay, which result keeps.
void LogFlicNotes(const SlotJob& job, const FlicAnimation& flic, ConvertHost& host,
                  ConvertResult& result);

// Once the frames are there, both converters alike: the line of a file of one
// direction, the frames line (not under the command line's --quiet), the
// sprites of the five blocks, and the GIF copy when the setup asks for it.
// The result is then converted.
void FinishSlot(const SlotJob& job, const SpriteRules& rules, const SlotFrames& frames,
                const ConvertSetup& setup, ConvertHost& host, ConvertResult& result);

// The folder of a run's GIF copies: beside its export folder, "_GIF" added.
std::string GifCopyFolderOf(const std::string& export_dir);

// The slot's GIF copy: export folder + "_GIF", then the slot's GIF name.
// Creates the folder when missing; nothing for a slot without a GIF name.
std::optional<std::string> PrepareGifCopyPath(const SlotJob& job);

}  // namespace orlanvex
