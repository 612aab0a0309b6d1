#include "convert/builtin_convert.h"

#include <optional>

#include "convert/extract_sprite.h"
#include "convert/flic_notes.h"
#include "convert/slot_sprites.h"
#include "image/gif_writer.h"
#include "platform/error.h"

namespace orlanvex {

namespace {

constexpr int kMsPerGifTick = 10;

// Nothing when the file cannot be read; the reason is in the log by then.
// A file cut short is refused as on the converter's path: the frames it
// still holds would fall into the wrong direction blocks.
// A folder, an empty or too short file are said plainer than the reader can.
const FlicAnimation* LoadedFlic(const SlotFlic& flic, const FlicDecode& decode, ConvertHost& host) {
  if (flic.problem) {
    host.AppendLog(*flic.problem);
  } else if (decode.error) {
    host.AppendLog(BuiltinCannotReadLine(*decode.error));
  }
  return decode.animation ? &*decode.animation : nullptr;
}

// One palette for the file where it never changes, one per frame where it does.
GifSpec GifCopyOf(const FlicAnimation& flic) {
  GifSpec spec;
  spec.screen_width = flic.Width();
  spec.screen_height = flic.Height();
  const bool per_frame = flic.PaletteChanges();
  const Palette& first = flic.Frame(0).Colours();
  if (!per_frame) spec.global_table.assign(first.begin(), first.end());
  for (std::size_t i = 0; i < flic.FrameCount(); ++i) {
    const Surface8& frame = flic.Frame(i);
    GifFrameSpec& out = spec.frames.emplace_back();
    out.width = frame.Width();
    out.height = frame.Height();
    out.indices.assign(frame.Pixels().begin(), frame.Pixels().end());
    out.delay_cs = (flic.DelayMs() + kMsPerGifTick / 2) / kMsPerGifTick;
    if (per_frame) out.local_table.assign(frame.Colours().begin(), frame.Colours().end());
  }
  return spec;
}

// The outcome is ignored, as a copy's is on the converter's path.
void WriteGifCopy(const FlicAnimation& flic, const SlotJob& job) {
  const std::optional<std::string> path = PrepareGifCopyPath(job);
  if (!path) return;
  try {
    WriteGifFile(*path, GifCopyOf(flic));
  } catch (const Error&) {
  }
}

}  // namespace

std::string BuiltinCannotReadLine(const FlicError& error) {
  return std::string(error.what()) +
         "; try --converter ffmpeg | vestavěný převodník soubor nepřečte, zkuste --converter "
         "ffmpeg";
}

ConvertResult ConvertBuiltin(const SlotJob& job, const SlotFlic& slot_flic,
                             const FlicDecode& decode, ConvertHost& host,
                             const ConvertSetup& setup) {
  const FlicAnimation* flic = LoadedFlic(slot_flic, decode, host);
  if (flic == nullptr) return {};
  ConvertResult result;
  LogFlicNotes(job, *flic, host, result);
  const SpriteRules& rules = slot_flic.rules;
  const SlotFrames frames{flic->FrameCount(),
                          [&](std::size_t i, const std::string& path) {
                            const Surface8& frame = flic->Frame(i);
                            return ExtractSprite(frame,
                                                 SpritePalette(frame.Colours(), rules.colours),
                                                 path, setup, host);
                          },
                          [&] { WriteGifCopy(*flic, job); }};
  FinishSlot(job, rules, frames, setup, host, result);
  return result;
}

}  // namespace orlanvex
