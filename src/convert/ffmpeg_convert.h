// The ffmpeg path: the external converter turns the slot's FLIC file into a
// temporary GIF, from which the sprites are cut; a GIF copy, when asked for,
// is that GIF. The temporary GIF is gone when the slot is done.
#pragma once

#include "convert/convert.h"
#include "convert/convert_host.h"
#include "convert/index_lines.h"
#include "convert/slot_flic.h"

namespace orlanvex {

// A slot that gives no GIF is reported by log lines and ends Failed;
// anything else that goes wrong raises. A GIF that cannot be read raises a
// GifError naming the slot's FLIC file: the temporary GIF is gone by the time
// anyone reads the message.
ConvertResult ConvertWithFfmpeg(const SlotJob& job, const SlotFlic& flic, IndexLines& index_list,
                                ConvertHost& host, const ConvertSetup& setup);

}  // namespace orlanvex
