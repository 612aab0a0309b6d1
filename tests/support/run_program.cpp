// DecodeWithConverter, over whichever RunProgram the platform has.
#include <cstdio>
#include <stdexcept>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace orlanvex::test {

// Has the converter write bare RGB frames to a temporary file, then cuts that file into frames by
// size alone. width and height must therefore be the animation's own: raw video carries no header
// to check them against.
std::vector<std::vector<unsigned char>> DecodeWithConverter(const std::string& flic_path, int width,
                                                            int height, int frame_limit) {
  TempDir dir;
  const std::string raw = dir.Folder() + "frames.rgb";
  std::vector<std::string> argv = {kRealConverter, "-nostdin", "-v", "error",
                                   "-f",           "flic",     "-i", flic_path};
  if (frame_limit > 0) argv.insert(argv.end(), {"-frames:v", std::to_string(frame_limit)});
  argv.insert(argv.end(), {"-f", "rawvideo", "-pix_fmt", "rgb24", raw});
  const ProgramResult result = RunProgram(argv);
  if (result.exit_code != 0) throw std::runtime_error("ffmpeg failed: " + result.err);
  std::vector<std::vector<unsigned char>> frames;
  // A 4 x 2 picture gives 4 * 2 * 3 = 24 bytes; the cast comes first so that the whole product is
  // computed as std::size_t.
  const std::size_t frame_bytes = static_cast<std::size_t>(width) * height * 3;
  FILE* file = std::fopen(raw.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("no raw frames from ffmpeg");
  // One buffer serves every read, and push_back copies it. A short read at the end stops the loop,
  // so an incomplete frame is not kept.
  std::vector<unsigned char> frame(frame_bytes);
  while (std::fread(frame.data(), 1, frame_bytes, file) == frame_bytes) frames.push_back(frame);
  std::fclose(file);
  return frames;
}

}  // namespace orlanvex::test
