#include "convert/convert.h"

#include "convert/builtin_convert.h"
#include "convert/ffmpeg_convert.h"
#include "convert/slot_flic.h"

namespace orlanvex {

// The file is read here once and handed to the path that converts it.
ConvertResult Convert(const SlotJob& job, IndexLines& index_list, ConvertHost& host,
                      const ConvertSetup& setup) {
  const SlotFlic flic = ReadSlotFlic(job.source_path);
  if (setup.converter == ConverterKind::kBuiltin) {
    return ConvertBuiltin(job, flic, index_list, host, setup.log_converter_output);
  }
  return ConvertWithFfmpeg(job, flic, index_list, host, setup);
}

}  // namespace orlanvex
