/*
 * Answers what a failed decode means for the choice of converter and words the log lines for it.
 * The two predicates read the fault from the decode's error; the three line builders take that
 * error itself, so they can be called only where a decode has left one.
 */
#include "convert/ffmpeg_fallback.h"

#include "convert/ffmpeg_program.h"

namespace orlanvex {

bool FfmpegMayRead(const FlicDecode& decode) {
  // A decode without an error has no fault to ask for, so it must leave here before the error is
  // dereferenced.
  if (!decode.error) return false;
  const FlicFault fault = decode.error->fault();
  return fault == FlicFault::kDepth || fault == FlicFault::kUnknownChunk;
}

bool FlicDamaged(const FlicDecode& decode) {
  return decode.error && decode.error->fault() == FlicFault::kDamaged;
}

std::string DamagedFileLine(const FlicError& error) {
  return std::string(error.what()) +
         "; the file is damaged, so it is not handed to ffmpeg, whose frames could not be "
         "checked: --converter ffmpeg forces ffmpeg | soubor je poškozený, proto se nepředá "
         "ffmpeg, jehož snímky by nešlo ověřit: --converter ffmpeg vynutí ffmpeg";
}

// Put together from source() and reason() instead of what(), because the reason has to come after
// the words of both languages.
std::string ThroughFfmpegLine(const FlicError& error) {
  return error.source() +
         ": converted through ffmpeg: the built-in converter cannot read it | převedeno přes "
         "ffmpeg: vestavěný převodník soubor nepřečte: " +
         error.reason();
}

std::vector<std::string> FfmpegNeededLines(const FlicError& error,
                                           const std::string& converter_folder) {
  return {std::string(error.what()) +
              "; the built-in converter cannot read it, ffmpeg may | vestavěný převodník soubor "
              "nepřečte, ffmpeg možná ano",
          ConverterNotFoundLine(), ConverterHintLine(converter_folder)};
}

}  // namespace orlanvex
