/*
 * Builds the two-language messages for FLIC read failures. Each builder fills both halves from the
 * same arguments, so the numbers agree across languages, and returns a new value with no shared
 * state. Some builders return a bare fault, while others already name the chunk or the frame; a
 * caller adds only what is still absent, the chunk before the frame. Joining the halves comes
 * last, since a suffix has to reach each half separately.
 */
#include "image/flic_reason.h"

namespace orlanvex {

namespace {

// Takes unsigned sizes and offsets; a 32-bit size widens without loss. Signed values go straight
// to std::to_string, because a negative one would wrap to a huge number here.
std::string N(std::size_t value) {
  return std::to_string(value);
}

}  // namespace

std::string FlicReason::Text() const {
  return english + " | " + czech;
}

FlicReason FlicHeaderCutShort() {
  return {"Premature end of data in the file header", "Předčasný konec dat v hlavičce souboru"};
}

FlicReason NotAFlicFile() {
  return {"Not a FLIC file (no FLIC type at its start)",
          "Není to soubor FLIC (na začátku nemá typ FLIC)"};
}

FlicReason UnsupportedFlicDepth(int depth) {
  return {"Unsupported colour depth " + std::to_string(depth),
          "Nepodporovaná barevná hloubka " + std::to_string(depth)};
}

FlicReason InvalidFlicPictureSize(int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  return {"Invalid picture size " + size, "Neplatná velikost obrázku " + size};
}

FlicReason FlicFrameTooLarge() {
  return {"FLIC frame too large", "Snímek FLIC je příliš velký"};
}

FlicReason NoFlicFrames() {
  return {"No frames", "Soubor nemá žádné snímky"};
}

FlicReason InvalidChunkSizeAt(std::uint32_t size, std::size_t offset) {
  return {"Invalid chunk size " + N(size) + " at offset " + N(offset),
          "Neplatná velikost bloku " + N(size) + " na pozici " + N(offset)};
}

FlicReason FlicEndAfterOffset(std::size_t offset) {
  return {"Premature end of data after offset " + N(offset),
          "Předčasný konec dat za pozicí " + N(offset)};
}

FlicReason FlicFrameCutShort(int frame) {
  return {"Premature end of data in frame " + std::to_string(frame),
          "Předčasný konec dat ve snímku " + std::to_string(frame)};
}

// The wording "of frame" blames the frame's own chunk: size 5 and frame 2 give "Invalid chunk size
// 5 of frame 2", where InvalidSubChunkSize gives "in frame 2".
FlicReason InvalidFrameChunkSize(std::size_t size, int frame) {
  return {"Invalid chunk size " + N(size) + " of frame " + std::to_string(frame),
          "Neplatná velikost bloku " + N(size) + " u snímku " + std::to_string(frame)};
}

// The frame is already added here, so passing the result through InFlicFrame again would name it
// twice.
FlicReason InvalidSubChunkSize(std::uint32_t size, int frame) {
  return InFlicFrame({"Invalid chunk size " + N(size), "Neplatná velikost bloku " + N(size)},
                     frame);
}

// All three arguments share one type, so a swapped order compiles silently: first where the odd
// bytes lie, then the frame number, then the offset of the later frame chunk.
FlicReason BytesNoChunkAfterFrame(std::size_t offset, std::size_t frame, std::size_t next) {
  return {"Bytes at offset " + N(offset) + " after frame " + N(frame) +
              " are no chunk, and a frame chunk follows at offset " + N(next),
          "Bajty na pozici " + N(offset) + " za snímkem " + N(frame) +
              " nejsou blok, a přesto na pozici " + N(next) + " následuje blok snímku"};
}

FlicReason HeaderSizeEndsBeforeFrame(std::size_t offset, std::size_t frame, std::size_t next) {
  return {"The header's size ends the file at offset " + N(offset) + " after frame " + N(frame) +
              ", and a frame chunk follows at offset " + N(next),
          "Velikost z hlavičky končí soubor na pozici " + N(offset) + " za snímkem " + N(frame) +
              ", a přesto na pozici " + N(next) + " následuje blok snímku"};
}

FlicReason LineOutsidePicture(int line) {
  return {"Line " + std::to_string(line) + " outside the picture",
          "Řádek " + std::to_string(line) + " mimo obrázek"};
}

FlicReason LineSkipPastPicture() {
  return {"Line skip past the picture", "Přeskok řádků za konec obrázku"};
}

FlicReason UndefinedLineOpcode() {
  return {"Undefined line opcode", "Nedefinovaný kód řádku"};
}

FlicReason ZeroLengthRun() {
  return {"Run of length 0", "Úsek délky 0"};
}

FlicReason CopySizeForPicture(std::size_t size, std::size_t width, std::size_t height) {
  const std::string picture = N(width) + "x" + N(height);
  return {"Size " + N(size) + " for a " + picture + " picture",
          "Velikost " + N(size) + " pro obrázek " + picture};
}

// Names the chunk but not the frame, which is left for InFlicFrame to append.
FlicReason ChunkCutShort(const char* chunk_name) {
  return InFlicChunk({"Premature end of data", "Předčasný konec dat"}, chunk_name);
}

// The name goes untranslated into both halves and must be a non-null, terminated string, as it is
// appended to a std::string.
FlicReason InFlicChunk(const FlicReason& fault, const char* chunk_name) {
  return {fault.english + " in " + chunk_name + " chunk", fault.czech + " v bloku " + chunk_name};
}

// Returns a copy and leaves the given fault unchanged. After ChunkCutShort("X"), frame 3 gives
// "Premature end of data in X chunk in frame 3".
FlicReason InFlicFrame(const FlicReason& fault, int frame) {
  return {fault.english + " in frame " + std::to_string(frame),
          fault.czech + " ve snímku " + std::to_string(frame)};
}

}  // namespace orlanvex
