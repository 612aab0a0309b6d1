// The built-in converter: frames go straight from our FLIC reader into sprite
// extraction, with no converter program and no temporary GIF; a GIF copy,
// when asked for, comes from our own GIF encoder.
#pragma once

#include <cstddef>
#include <string>

#include "convert/convert_host.h"
#include "convert/slot_flic.h"
#include "convert/slot_job.h"
#include "image/flic_reader.h"

namespace orlanvex {

// The reader's error (the file and what was not understood) and the way out.
std::string BuiltinCannotReadLine(const FlicError& error);

// Converts the slot from our reader's decode of its file. A file that cannot
// be read is reported by one log line and ends Failed; nothing is written for it.
ConvertResult ConvertBuiltin(const SlotJob& job, const SlotFlic& flic, const FlicDecode& decode,
                             ConvertHost& host, const ConvertSetup& setup);

}  // namespace orlanvex
