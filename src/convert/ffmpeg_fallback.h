// auto's rule for one slot: which files go to ffmpeg because our reader
// cannot read them though ffmpeg may, and the log lines that say so, say
// that ffmpeg was needed and not found, or say that a damaged file is not
// handed to it.
#pragma once

#include <string>
#include <vector>

#include "convert/slot_flic.h"

namespace orlanvex {

// True for a file our reader refused for what it does not know: its colour
// depth, or a chunk of a type it has never seen. Never for a file that is
// missing, unreadable, empty, cut short or no FLIC file: no converter makes
// sprites of those. Never for a damaged file (FlicFault::kDamaged) either:
// ffmpeg decodes damaged chunks as best it can, and its frames could not be
// checked against ours, so wrong sprites would pass for right ones.
bool FfmpegMayRead(const FlicDecode& decode);

// True for a file our reader refused as damaged: auto fails it.
bool FlicDamaged(const FlicDecode& decode);

// "<file>: <reason>; the file is damaged ... --converter ffmpeg forces ffmpeg
// | ...": auto's one line for a damaged file.
std::string DamagedFileLine(const FlicError& error);

// "<file>: converted through ffmpeg: the built-in converter cannot read it
// | ...: <reason>": the one line for a slot that went through ffmpeg. The
// reason, bilingual itself, follows both languages' words.
std::string ThroughFfmpegLine(const FlicError& error);

// The slot's failure when ffmpeg was needed and not found: what our reader
// could not read, that ffmpeg was not found, and where to put it and get it.
std::vector<std::string> FfmpegNeededLines(const FlicError& error,
                                           const std::string& converter_folder);

}  // namespace orlanvex
