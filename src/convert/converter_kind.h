// Which converter reads a slot's FLIC file, and the names both command lines
// (orlanvex-cli's and the window's) give the choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlanvex {

// builtin: our own FLIC reader, no converter program, no temporary GIF.
// ffmpeg: the external converter for every file.
// auto: the built-in reader, and ffmpeg for a file it cannot read though
// ffmpeg may (another colour depth, a chunk of a type it has never seen)
// when ffmpeg is found; a missing ffmpeg then fails that slot alone. A
// damaged file fails its slot: ffmpeg would guess at its frames.
enum class ConverterKind { kAuto, kBuiltin, kFfmpeg };

// Every front end's converter when none is chosen: our reader, ffmpeg for
// what it cannot read.
inline constexpr ConverterKind kDefaultConverter = ConverterKind::kAuto;

// The kind of one of those names, exactly as written; nothing for another text.
std::optional<ConverterKind> ConverterNamed(std::string_view name);
// "auto|builtin|ffmpeg".
std::string ConverterNames();

}  // namespace orlanvex
