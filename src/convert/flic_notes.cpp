/*
 * Words the log lines about what a FLIC file holds, and compares our decode of it with ffmpeg's
 * GIF. CompareWithGif counts the frames and pixels that differ, and DifferenceLine turns those
 * counts into a line, or into nothing when no frame differs, which the caller takes as agreement.
 * The functions only return text or counts: logging is left to the caller, and no state is kept
 * between calls. The lines give the English text first, then a bar and the Czech, with helpers
 * choosing each language's word forms for a count.
 */
#include "convert/flic_notes.h"

#include <algorithm>

#include "convert/joined_text.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

std::string TypeList(const std::vector<std::uint16_t>& types) {
  return JoinedText(types, ", ", FlicHex);
}

// Every pixel of the larger picture differs when the sizes differ.
std::size_t PixelsDiffering(const Surface8& ours, const Surface8& theirs) {
  if (ours.Width() != theirs.Width() || ours.Height() != theirs.Height()) {
    // A picture of 10x10 against one of 8x20 counts max(100, 160) = 160 pixels.
    return std::max(ours.Pixels().size(), theirs.Pixels().size());
  }
  const std::span<const std::uint8_t> our_pixels = ours.Pixels(), their_pixels = theirs.Pixels();
  std::size_t differing = 0;
  for (std::size_t i = 0; i < our_pixels.size(); ++i) {
    // Colours are compared, not indices, since the two palettes may be ordered differently: index
    // 5 here and index 9 there are equal when both entries hold the same colour. The comparison
    // adds 1 for a differing pixel and 0 for an equal one.
    differing += !(ours.Colours()[our_pixels[i]] == theirs.Colours()[their_pixels[i]]);
  }
  return differing;
}

std::size_t PixelsOf(const Surface8& frame) {
  return frame.Pixels().size();
}

std::string EnglishFrames(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " frame" : " frames");
}

// Czech counts: 1 snímek, 2-4 snímky, 0 and 5 or more snímků.
std::string CzechFrames(std::size_t n) {
  // Only the counts 2, 3 and 4 themselves take the middle form: 22 gives "22 snímků".
  const char* word = n == 1 ? " snímek" : (n >= 2 && n <= 4) ? " snímky" : " snímků";
  return std::to_string(n) + word;
}

std::string EnglishDirections(std::size_t directions, std::size_t frames) {
  return std::to_string(directions) + (directions == 1 ? " direction of " : " directions of ") +
         EnglishFrames(frames);
}

// 1 směr, 2-4 směry, 5 or more směrů; "po" 1 snímku, 2 or more snímcích.
std::string CzechDirections(std::size_t directions, std::size_t frames) {
  const char* word = directions == 1                        ? " směr po "
                     : (directions >= 2 && directions <= 4) ? " směry po "
                                                            : " směrů po ";
  return std::to_string(directions) + word + std::to_string(frames) +
         (frames == 1 ? " snímku" : " snímcích");
}

}  // namespace

std::string FlicFramesLine(const std::string& flic_path, std::size_t frames) {
  // The name goes through FileNameOf here, while the other lines carry flic_path as it was given.
  const std::string name = FileNameOf(flic_path);
  return name + ": " + EnglishFrames(frames) + " | " + CzechFrames(frames);
}

// One line for each kind of thing passed over, in a fixed order; the list is empty when the reader
// passed over nothing.
std::vector<std::string> PassedOverLines(const std::string& flic_path, const FlicAnimation& flic) {
  const FlicPassedOver& passed = flic.PassedOver();
  std::vector<std::string> lines;
  if (!passed.unknown_chunk_types.empty()) {
    const std::string types = TypeList(passed.unknown_chunk_types);
    lines.push_back(flic_path + ": skipped chunks of unknown type " + types +
                    " | přeskočeny bloky neznámého typu " + types);
  }
  if (passed.ignored_bytes > 0) {
    const std::string bytes = std::to_string(passed.ignored_bytes);
    // Frame chunks are counted with the ring frames among them, so this is a place in the file and
    // can be higher than the animation's frame count.
    const std::string frames = std::to_string(flic.FrameChunkCount());
    lines.push_back(flic_path + ": ignored " + bytes + " bytes after frame chunk " + frames +
                    ", which are no frame | ignorováno " + bytes + " B za blokem snímku " + frames +
                    ", nejsou snímkem");
  }
  if (passed.unsized_palette_chunks > 0) {
    const std::string count = std::to_string(passed.unsized_palette_chunks);
    lines.push_back(flic_path + ": palette chunks with their size unset (0xCDCDCDCD): " + count +
                    ", each read by its colours | bloky palety s nevyplněnou velikostí " +
                    "(0xCDCDCDCD): " + count + ", každý čten podle svých barev");
  }
  if (passed.missing_pad_byte) {
    lines.push_back(flic_path +
                    ": the pad byte after the last frame is missing; the frame itself is whole | "
                    "chybí výplňový bajt za posledním snímkem; snímek sám je celý");
  }
  return lines;
}

std::optional<std::string> RingFramesKeptLine(const std::string& flic_path,
                                              const FlicAnimation& flic) {
  if (!flic.RingFramesKept()) return std::nullopt;
  const FlicRingFramesKept& kept = *flic.RingFramesKept();
  // Held as size_t, so the products below are computed in that type.
  const std::size_t d = kept.directions, f = kept.frames_per_direction;
  const std::string gives = ": its header gives " + EnglishDirections(d, f);
  const std::string czech_gives = "hlavička udává " + CzechDirections(d, f);
  const std::string every_frame = "; every frame kept | ";
  const std::string czech_every_frame = "; ponechány všechny snímky";
  // With 8 directions of 15 frames, plain is 8 * 15 = 120 and ringed is 8 * 16 = 128; a file of
  // 125 frame chunks fits neither.
  const std::string plain = std::to_string(d * f), ringed = std::to_string(d * (f + 1));
  return flic_path + gives + ", but the file holds " + EnglishFrames(kept.frame_chunks) +
         ", neither " + plain + " nor " + ringed + " (with a ring frame after each direction)" +
         every_frame + czech_gives + ", soubor ale má " + CzechFrames(kept.frame_chunks) +
         ", ani " + plain + ", ani " + ringed + " (se závěrečným snímkem smyčky za každým směrem)" +
         czech_every_frame;
}

// Frames are paired by position, so one missing or added early in the GIF shifts all pairs after
// it. Frames that only one side has count as differing in full.
FrameDifference CompareWithGif(const FlicAnimation& flic, const GifImage& gif) {
  FrameDifference difference;
  const std::size_t common = std::min(flic.FrameCount(), gif.FrameCount());
  for (std::size_t i = 0; i < common; ++i) {
    const Surface8& ours = flic.Frame(i);
    // Starts as the whole frame, so a GIF frame without an image counts as differing in every
    // pixel unless a comparison below replaces the number.
    std::size_t pixels = PixelsOf(ours);
    const GifFrame& theirs = gif.Frame(i);
    try {
      // When Bitmap() throws, the assignment never happens and pixels keeps the whole frame's
      // count.
      if (theirs.HasImage()) pixels = PixelsDiffering(ours, theirs.Bitmap());
    } catch (const GifError&) {
      // A frame without colours differs everywhere.
    }
    difference.frames += pixels > 0;
    difference.pixels += pixels;
  }
  // At most one of these two loops runs, since common is the shorter side's frame count.
  for (std::size_t i = common; i < flic.FrameCount(); ++i) {
    difference.pixels += PixelsOf(flic.Frame(i));
  }
  for (std::size_t i = common; i < gif.FrameCount(); ++i) {
    // The cast comes before the multiplication, so the product is made in size_t.
    difference.pixels += static_cast<std::size_t>(gif.Frame(i).Width()) * gif.Frame(i).Height();
  }
  // With 10 frames of ours and 12 in the GIF, common is 10 and this adds 2. The frames left over
  // are counted here even if their pixel count is 0, so a different frame count can never pass as
  // agreement.
  difference.frames += std::max(flic.FrameCount(), gif.FrameCount()) - common;
  return difference;
}

std::optional<std::string> DifferenceLine(const std::string& flic_path,
                                          const FrameDifference& difference,
                                          std::size_t flic_frames) {
  // Decided by frames, not pixels, for the same reason; flic_frames serves only the wording.
  if (difference.frames == 0) return std::nullopt;
  const std::string frames = std::to_string(difference.frames);
  const std::string of = std::to_string(flic_frames);
  const std::string pixels = std::to_string(difference.pixels);
  return flic_path + ": ffmpeg's GIF differs from the file in " + frames + " of " + of +
         " frames (" + pixels +
         " pixels); the built-in converter reads the file right: --converter builtin | GIF od "
         "ffmpeg se liší od souboru v " +
         frames + " z " + of + " snímků (" + pixels +
         " pixelů); vestavěný převodník soubor čte správně: --converter builtin";
}

std::string UncheckedFramesLine(const std::string& flic_path, const FlicError& error) {
  // Takes reason() and not what(), which would name the file a second time after flic_path.
  return flic_path + ": " + error.reason() + "; the built-in converter cannot read the file" +
         ", so nothing checks ffmpeg's frames: " + kUncheckedSprites +
         ", and the frame count and the ring frame are ffmpeg's and the header's guess | "
         "vestavěný převodník soubor nepřečte, snímky od ffmpeg proto nic neověřuje: sprity "
         "jsou neověřené a počet snímků a závěrečný snímek smyčky odhadly ffmpeg a hlavička";
}

}  // namespace orlanvex
