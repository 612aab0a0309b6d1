// The slot job and its result: what one animation's conversion is given and
// gives back, shared by Convert, both converter paths and the run above.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "convert/converter_kind.h"
#include "convert/index_lines.h"
#include "convert/run_tool_captured.h"
#include "image/indexed_sprites.h"
#include "image/palette.h"
#include "image/surface32.h"
#include "image/surface8.h"

namespace orlanvex {

// One slot's values, fixed for the length of one Convert call.
struct SlotJob {
  std::uint8_t anim_number = 0;  // sprite numbers anim_number + 0 ... 4
  std::string source_path;       // the slot's FLIC file, as given
  std::string export_dir;        // the run's export folder
  std::string gif_name;          // the GIF copy's base name, e.g. "walk"
  // A civ's palette, whose entries 0-63 stand in for the file's own in the
  // sprites (sprite_colours.h); nothing keeps the file's colours.
  std::optional<Palette> civ_colours;
};

enum class ConvertStatus { kConverted, kFailed };

// What one slot gave: the front ends tell from it which sprites the run
// wrote and which frames a short animation lost.
struct ConvertResult {
  ConvertStatus status = ConvertStatus::kFailed;
  std::size_t frame_count = 0;            // the animation's frames; 0 when none came
  int frame_delay_ms = 0;                 // the file header's delay between frames; 0 when none
  std::vector<std::string> sprite_files;  // names written into export_dir, in writing order
  IndexLines index_lines;                 // the slot's own three lines per sprite, in that order
  // The sprites are ffmpeg's frames of a file our reader could not read, so
  // no decode of ours confirmed them; false where our reader read the file.
  bool frames_unchecked = false;
  // The line naming the file for one whose header gives directions of frames
  // and whose frame chunks all stay frames (RingFramesKeptLine); empty otherwise.
  std::string ring_frames_kept;
  // The line for a file of one direction, whose frames fill all five sprite
  // numbers (OneDirectionLine); empty for eight.
  std::string one_direction;
};

// A sprite cut from our decode's frame, as that frame's indices: pixel i of
// the sprite is colours[indices.Pixels()[i]].
struct SpriteIndices {
  const Surface8& indices;
  const IndexColours& colours;
};

struct ConvertSetup {
  // Full path of the converter to start; empty when it was not found (auto)
  // or is not wanted (builtin).
  std::string converter_path;
  std::string temp_folder;           // holds temp.gif; ends with kPathSeparator
  bool log_converter_output = true;  // the command line's --quiet turns it off
  ConverterKind converter = kDefaultConverter;
  // Where a missing converter belongs: the program's folder, for the hint.
  std::string converter_folder;
  ToolLimits converter_limits;  // what the converter may take of time and memory
  bool gif_copy = false;        // keep a GIF copy of the animation beside the export folder
  bool near_black = true;       // lift near-black and lower near-white colours
  // Handed each sprite as it is written, for a preview (none when empty):
  // with its indices when it was cut from our decode's, else with none.
  std::function<void(const Surface32& sprite, const SpriteIndices* indices)> preview;
};

inline constexpr const char* kTempGifName = "temp.gif";
inline constexpr const char* kFileErrorLine =
    "File error after conversion into GIF | Chyba souboru po konverzi do GIFu";

}  // namespace orlanvex
