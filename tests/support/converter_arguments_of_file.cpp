/*
 * Reads a FLIC file once and builds the converter's arguments from the fullest facts its bytes
 * yield.
 */
#include "support/converter_arguments_of_file.h"

#include "convert/ffmpeg_arguments.h"
#include "image/flic_reader.h"
#include "platform/file_system.h"

namespace orlanvex::test {

std::vector<std::string> ConverterArgumentsOfFile(const std::string& flic_path,
                                                  const std::string& temp_gif_path) {
  // Read outside the try, so a failure here goes to the caller; only a FlicError from decoding
  // leads to the header's facts.
  const WholeFile file = ReadWholeFile(flic_path, kMaxFlicDecodedBytes);
  try {
    return ConverterArguments(flic_path, temp_gif_path,
                              FlicFactsOf(FlicAnimation::LoadFromMemory(file.bytes, flic_path)));
  } catch (const FlicError&) {
    return ConverterArguments(flic_path, temp_gif_path, FlicFactsOf(file.bytes));
  }
}

}  // namespace orlanvex::test
