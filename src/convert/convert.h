// Convert: one animation from FLIC to sprites, by the converter the setup
// names (builtin_convert.h, ffmpeg_convert.h): five direction blocks cut into
// sprite files and index lines, the progress bar moved, a GIF copy kept when
// asked. The job and its result are in slot_job.h.
#pragma once

#include "convert/convert_host.h"
#include "convert/slot_job.h"

namespace orlanvex {

// Reads and decodes the slot's file once and converts it by the converter the
// setup names; with auto, a file our reader cannot read though ffmpeg may
// goes through ffmpeg, with a log line saying so, and a damaged file fails
// with a line that names the damage and the way to force ffmpeg. A slot that gives no
// animation is reported by log lines and ends Failed; anything else that goes
// wrong raises.
ConvertResult Convert(const SlotJob& job, ConvertHost& host, const ConvertSetup& setup);

}  // namespace orlanvex
