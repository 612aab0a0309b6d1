// A slot's FLIC file, read once: its bytes, and what can be told about it
// before anything is decoded (whether it is cut short, and why nothing can
// come from it, in words that name the file). Both converters take the file
// from here; the reader stays the judge of everything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "convert/sprite_rules.h"
#include "image/flic_reader.h"

namespace orlanvex {

struct SlotFlic {
  std::string path;
  std::vector<std::uint8_t> bytes;  // empty when the file could not be read
  std::string read_error;           // why not, without the file's name; empty when read
  bool cut_short = false;           // see FlicCutShort: its frames are incomplete
  // A log line naming the file and why no animation can come from it: a
  // folder, an unreadable, empty or too short file, or one cut short.
  // Nothing for a missing file or one that merely is no FLIC: the
  // converters say those plainly themselves.
  std::optional<std::string> problem;
  SpriteRules rules;  // what its header decides of its sprites
};

// Looks at the path without opening it, then opens and reads it once.
SlotFlic ReadSlotFlic(const std::string& flic_path);

// Our reader's decode of a slot's file, done once for whichever converter
// takes it: the animation, or the reader's error. Neither for a file whose
// problem is said already (SlotFlic::problem): nothing was decoded.
struct FlicDecode {
  std::optional<FlicAnimation> animation;
  std::optional<FlicError> error;
};

FlicDecode DecodeSlotFlic(const SlotFlic& flic);

// A line naming the file and why nothing can read it at all: it is missing,
// a folder, or this process may not read it. Asked of the file system alone:
// the file is not opened. Nothing for a file that can be read.
std::optional<std::string> FlicFileUnreadable(const std::string& flic_path);

}  // namespace orlanvex
