#include "convert/convert.h"

#include "convert/builtin_convert.h"
#include "convert/ffmpeg_convert.h"
#include "convert/ffmpeg_fallback.h"
#include "convert/slot_flic.h"

namespace orlanvex {

namespace {

// auto's ffmpeg for a file our reader refused; without ffmpeg the slot fails
// with the lines that tell the user what it needed.
ConvertResult ConvertThroughFallback(const SlotJob& job, const SlotFlic& flic,
                                     const FlicError& error, IndexLines& index_list,
                                     ConvertHost& host, const ConvertSetup& setup) {
  if (setup.converter_path.empty()) {
    for (const std::string& line : FfmpegNeededLines(error, setup.converter_folder)) {
      host.AppendLog(line);
    }
    return {};
  }
  host.AppendLog(ThroughFfmpegLine(error));
  return ConvertWithFfmpeg(job, flic, std::nullopt, index_list, host, setup);
}

}  // namespace

// The file is read and decoded here once and handed to the path that converts it.
ConvertResult Convert(const SlotJob& job, IndexLines& index_list, ConvertHost& host,
                      const ConvertSetup& setup) {
  const SlotFlic flic = ReadSlotFlic(job.source_path);
  const FlicDecode decode = DecodeSlotFlic(flic);
  switch (setup.converter) {
    case ConverterKind::kFfmpeg:
      return ConvertWithFfmpeg(job, flic, decode.animation, index_list, host, setup);
    case ConverterKind::kAuto:
      if (FfmpegMayRead(decode)) {
        return ConvertThroughFallback(job, flic, *decode.error, index_list, host, setup);
      }
      break;
    case ConverterKind::kBuiltin:
      break;
  }
  return ConvertBuiltin(job, flic, decode, index_list, host, setup.log_converter_output);
}

}  // namespace orlanvex
