#include "convert/convert.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "convert/builtin_convert.h"
#include "convert/converter.h"
#include "convert/extract_sprite.h"
#include "convert/flic_file_check.h"
#include "convert/output_tail.h"
#include "convert/run_tool_captured.h"
#include "convert/slot_sprites.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/gif_reader.h"

namespace orlanvex {

namespace {

void RunConverter(const std::string& source_path, const std::string& temp_gif_path, RunHost& host,
                  const ConvertSetup& setup, OutputTail& tail) {
  const ChunkCallback on_chunk = [&host, &setup, &tail](std::string_view chunk) {
    if (setup.log_converter_output) {
      host.AppendLog(std::string(chunk));
    } else {
      tail.Keep(chunk);
    }
  };
  RunToolCaptured(setup.converter_path, ConverterArguments(source_path, temp_gif_path), on_chunk,
                  [&host] { host.PumpEvents(); });
}

// The file-error line, after whatever tells why: the converter's last words
// when its output was kept out of the log, and what we can see of the file.
void ReportNoGif(const std::string& source_path, const OutputTail& tail, RunHost& host) {
  if (const std::string said = tail.LastLines(); !said.empty()) host.AppendLog(said);
  if (const std::optional<std::string> problem = FlicFileProblem(source_path)) {
    host.AppendLog(*problem);
  }
  host.AppendLog(kFileErrorLine);
}

// Outcomes are ignored: a missing copy is no reason to fail the slot.
void CopyGifToExport(const std::string& temp_gif_path, const SlotInput& input) {
  if (const std::optional<std::string> copy = PrepareGifCopyPath(input)) {
    CopyFileReplacing(temp_gif_path, *copy);
  }
}

}  // namespace

void Convert(RunState& state, RunHost& host, const ConvertSetup& setup) {
  const SlotInput input = ReadSlotInput(state);
  if (setup.converter == ConverterKind::kBuiltin) {
    if (!ConvertBuiltin(input, host, setup.log_converter_output)) state.ConvertFailed = true;
    return;
  }
  const std::string temp_gif_path = setup.temp_folder + kTempGifName;
  // A file left there would otherwise pass for this slot's output.
  if (FileExists(temp_gif_path)) DeleteFileAt(temp_gif_path);

  // A file cut short would lose frames and so put them in the wrong blocks:
  // it is not handed to the converter, which would convert what is there.
  OutputTail tail;
  if (!FlicCutShort(input.source_path))
    RunConverter(input.source_path, temp_gif_path, host, setup, tail);
  if (!FileExists(temp_gif_path)) {
    ReportNoGif(input.source_path, tail, host);
    state.ConvertFailed = true;
    return;
  }

  {
    const GifImage gif = GifImage::LoadFromFile(temp_gif_path);
    WriteScheduledSprites(
        gif.FrameCount(),
        [&](std::size_t i, const std::string& path) { return ExtractSprite(gif, i, path, host); },
        input, host);
    if (host.GifCopyOption()) CopyGifToExport(temp_gif_path, input);
    if (FileExists(temp_gif_path)) DeleteFileAt(temp_gif_path);
  }
  host.BlankPreview();
}

}  // namespace orlanvex
