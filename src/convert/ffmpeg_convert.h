// The ffmpeg path: the external converter turns the slot's FLIC file into a
// temporary GIF, from which the sprites are cut; a GIF copy, when asked for,
// is that GIF. The temporary GIF is gone when the slot is done.
#pragma once

#include <optional>

#include "convert/convert_host.h"
#include "convert/slot_flic.h"
#include "convert/slot_job.h"

namespace orlanvex {

// A slot that gives no GIF, a GIF that cannot be read (named by the slot's
// FLIC file: the temporary GIF is gone by the time anyone reads the message),
// a converter stopped at its time limit, a file whose header's picture our
// own size limit refuses (it is not handed to the converter), or a GIF whose
// frames differ from our own decode of the file is reported by log lines and
// ends Failed, with nothing written; anything else that goes wrong raises.
// own: our reader's decode of the same file; where it failed, the sprites
// are ffmpeg's alone, and the result and a log line say they are unchecked.
ConvertResult ConvertWithFfmpeg(const SlotJob& job, const SlotFlic& flic, const FlicDecode& own,
                                ConvertHost& host, const ConvertSetup& setup);

}  // namespace orlanvex
