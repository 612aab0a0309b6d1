#include "convert/ffmpeg_convert.h"

#include <chrono>
#include <optional>
#include <string>

#include "convert/extract_sprite.h"
#include "convert/ffmpeg_arguments.h"
#include "convert/flic_notes.h"
#include "convert/output_tail.h"
#include "convert/run_tool_captured.h"
#include "convert/slot_sprites.h"
#include "image/flic_reader.h"
#include "image/gif_reader.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr const char* kCannotStart = ": cannot be started | nelze spustit: ";

std::string StoppedLine(const ConvertSetup& setup) {
  const std::string seconds = std::to_string(
      std::chrono::duration_cast<std::chrono::seconds>(setup.converter_limits.wall_time).count());
  return setup.converter_path + ": stopped after " + seconds +
         " s, far longer than any unit takes | zastaven po " + seconds +
         " s, mnohem déle, než trvá kterákoli jednotka";
}

std::string NoCivColoursLine(const SlotFlic& flic) {
  return flic.path +
         ": the built-in converter cannot read the file, so nothing tells its palette entries in "
         "ffmpeg's frames and the civ's colours cannot be given | vestavěný převodník soubor "
         "nepřečte, barvy civilizace proto nelze použít";
}

std::string TooLargeLine(const SlotFlic& flic) {
  return flic.path +
         ": the picture its header gives is larger than any converter is handed | obrázek "
         "podle hlavičky je větší, než jaký se převodníku předá";
}

// The converter's start error, when it could not be started or was stopped
// at its time limit, else nothing.
std::optional<std::string> RunConverter(const std::string& source_path,
                                        const std::string& temp_gif_path, const FlicFacts& facts,
                                        ConvertHost& host, const ConvertSetup& setup,
                                        OutputTail& tail) {
  const LineCallback on_line = [&host, &setup, &tail](const std::string& line) {
    if (setup.log_converter_output) {
      host.AppendLog(line);
    } else {
      tail.KeepLine(line);
    }
  };
  const ToolRun run = RunToolLines(
      setup.converter_path, ConverterArguments(source_path, temp_gif_path, facts), on_line,
      [&host] { host.PumpEvents(); }, setup.converter_limits);
  if (run.timed_out) {
    // What it wrote of the GIF by then is no animation.
    if (FileExists(temp_gif_path)) DeleteFileAt(temp_gif_path);
    return StoppedLine(setup);
  }
  if (run.Started()) return std::nullopt;
  return setup.converter_path + kCannotStart + run.start_error;
}

// The file-error line, after whatever tells why: the converter's last words
// when its output was kept out of the log, and what we can see of the file.
void ReportNoGif(const SlotFlic& flic, const OutputTail& tail,
                 const std::optional<std::string>& start_error, ConvertHost& host) {
  if (start_error) host.AppendLog(*start_error);
  if (const std::string said = tail.LastLines(); !said.empty()) host.AppendLog(said);
  if (flic.problem) host.AppendLog(*flic.problem);
  host.AppendLog(kFileErrorLine);
}

// The temporary GIF's name means nothing to the user and is gone once the
// run ends; the slot's FLIC file is what the GIF was made from. A GIF that
// cannot be read fails its slot alone, as any other bad file does.
std::optional<GifImage> LoadConvertedGif(const std::string& temp_gif_path, const SlotJob& job,
                                         ConvertHost& host) {
  try {
    return GifImage::LoadFromFile(temp_gif_path);
  } catch (const GifError& error) {
    host.AppendLog(GifError(job.source_path, error.reason()).what());
    host.AppendLog(kFileErrorLine);
    return std::nullopt;
  }
}

// Where our reader reads the file, ffmpeg's frames must be its frames: a
// wrong sprite is never reported as success. Where it does not, nothing
// checks them, and the log says so.
// A file without a FLIC header is ffmpeg's affair alone: there is no
// header whose count could be guessed from.
bool FramesAgree(const SlotFlic& flic, const FlicDecode& own, const GifImage& gif,
                 const SlotJob& job, ConvertHost& host) {
  if (!own.animation) {
    if (ReadFlicHeader(flic.bytes) && own.error) {
      host.AppendLog(UncheckedFramesLine(job.source_path, *own.error));
    }
    return true;
  }
  const std::optional<std::string> differs = DifferenceLine(
      job.source_path, CompareWithGif(*own.animation, gif), own.animation->FrameCount());
  if (differs) host.AppendLog(*differs);
  return !differs;
}

// Outcomes are ignored: a missing copy is no reason to fail the slot.
void CopyGifToExport(const std::string& temp_gif_path, const SlotJob& job) {
  if (const std::optional<std::string> copy = PrepareGifCopyPath(job)) {
    CopyFileReplacing(temp_gif_path, *copy);
  }
}

}  // namespace

ConvertResult ConvertWithFfmpeg(const SlotJob& job, const SlotFlic& flic, const FlicDecode& decode,
                                ConvertHost& host, const ConvertSetup& setup) {
  const std::string temp_gif_path = setup.temp_folder + kTempGifName;
  // A file left there would otherwise pass for this slot's output.
  if (FileExists(temp_gif_path)) DeleteFileAt(temp_gif_path);

  // A file cut short would lose frames and so put them in the wrong blocks:
  // it is not handed to the converter, which would convert what is there.
  // Nor is a picture too large for our own reader: the converter would take
  // the machine's memory for it.
  if (!FlicPictureWithinLimit(flic.bytes)) {
    host.AppendLog(TooLargeLine(flic));
    return {};
  }
  const std::optional<FlicAnimation>& own = decode.animation;
  OutputTail tail;
  std::optional<std::string> start_error;
  // The civ's colours go by palette entries, which only our decode tells.
  if (!own && flic.rules.colours.civ && decode.error && ReadFlicHeader(flic.bytes)) {
    host.AppendLog(NoCivColoursLine(flic));
    return {};
  }
  ConvertResult result;
  if (!flic.cut_short) {
    if (own) LogFlicNotes(job, *own, host, result);
    const FlicFacts facts = own ? FlicFactsOf(*own) : FlicFactsOf(flic.bytes);
    start_error = RunConverter(job.source_path, temp_gif_path, facts, host, setup, tail);
  }
  if (!FileExists(temp_gif_path)) {
    ReportNoGif(flic, tail, start_error, host);
    return {};
  }

  {
    const std::optional<GifImage> gif = LoadConvertedGif(temp_gif_path, job, host);
    if (gif && FramesAgree(flic, decode, *gif, job, host)) {
      const SpriteRules& rules = flic.rules;
      result.frames_unchecked = !own;
      const SlotFrames frames{gif->FrameCount(),
                              [&](std::size_t i, const std::string& path) {
                                // Checked against our decode, the GIF's pixels are its frames'
                                // colours.
                                if (!own || !rules.colours.ChangeAnything()) {
                                  return ExtractSprite(*gif, i, path, setup, host);
                                }
                                const Surface8& frame = own->Frame(i);
                                const Palette colours =
                                    SpritePalette(frame.Colours(), rules.colours);
                                return ExtractSprite(*gif, i, frame, colours, path, setup, host);
                              },
                              [&] { CopyGifToExport(temp_gif_path, job); }};
      FinishSlot(job, rules, frames, setup, host, result);
    } else {
      result = {};
    }
    if (FileExists(temp_gif_path)) DeleteFileAt(temp_gif_path);
  }
  return result;
}

}  // namespace orlanvex
