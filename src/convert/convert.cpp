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
                                     const FlicError& error, ConvertHost& host,
                                     const ConvertSetup& setup) {
  if (setup.converter_path.empty()) {
    for (const std::string& line : FfmpegNeededLines(error, setup.converter_folder)) {
      host.AppendLog(line);
    }
    return {};
  }
  host.AppendLog(ThroughFfmpegLine(error));
  return ConvertWithFfmpeg(job, flic, FlicDecode{std::nullopt, error}, host, setup);
}

ConvertResult ConvertBy(const SlotJob& job, const SlotFlic& flic, const FlicDecode& decode,
                        ConvertHost& host, const ConvertSetup& setup) {
  switch (setup.converter) {
    case ConverterKind::kFfmpeg:
      return ConvertWithFfmpeg(job, flic, decode, host, setup);
    case ConverterKind::kAuto:
      if (FfmpegMayRead(decode)) {
        return ConvertThroughFallback(job, flic, *decode.error, host, setup);
      }
      if (FlicDamaged(decode)) {
        host.AppendLog(DamagedFileLine(*decode.error));
        return {};
      }
      break;
    case ConverterKind::kBuiltin:
      break;
  }
  return ConvertBuiltin(job, flic, decode, host, setup);
}

// The header's delay, whichever path converted: ffmpeg's GIF rounds it to
// hundredths, and a file our reader refused still has its header.
int HeaderDelayMs(const SlotFlic& flic) {
  const std::optional<FlicHeader> header = ReadFlicHeader(flic.bytes);
  return header ? header->delay_ms : 0;
}

}  // namespace

// The file is read and decoded here once and handed to the path that converts it.
ConvertResult Convert(const SlotJob& job, ConvertHost& host, const ConvertSetup& setup) {
  SlotFlic flic = ReadSlotFlic(job.source_path);
  flic.rules.colours.civ = job.civ_colours;
  if (flic.rules.refused) {
    host.AppendLog(*flic.rules.refused);
    return {};
  }
  const FlicDecode decode = DecodeSlotFlic(flic);
  ConvertResult result = ConvertBy(job, flic, decode, host, setup);
  if (result.status == ConvertStatus::kConverted) result.frame_delay_ms = HeaderDelayMs(flic);
  return result;
}

}  // namespace orlanvex
