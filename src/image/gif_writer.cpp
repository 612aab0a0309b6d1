/*
 * Builds a looping animation in memory from a GifSpec, then hands the finished bytes to the file
 * system in one write, so a failure while encoding leaves the path untouched.
 */
#include "image/gif_writer.h"

#include "image/gif_blocks.h"
#include "image/gif_lzw_encode.h"
#include "platform/file_system.h"

namespace orlanvex {
namespace {

void PutFrame(GifBytes& out, const GifFrameSpec& frame, const GifSpec& spec) {
  PutGraphicControl(out, frame.delay_cs, std::nullopt);
  PutImageDescriptor(out, {.width = frame.width, .height = frame.height}, frame.local_table);
  // Sized from the same table the descriptor above announced, the frame's own or else the global
  // one. The byte precedes the sub-blocks because a decoder needs it to read the first LZW code.
  const int code_size = SmallestCodeSize(
      frame.local_table.empty() ? spec.global_table : frame.local_table, frame.indices);
  out.push_back(static_cast<std::uint8_t>(code_size));
  const GifBytes blocks = SubBlocks(EncodeLzw(frame.indices, code_size));
  out.insert(out.end(), blocks.begin(), blocks.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const GifSpec& spec) {
  GifBytes out;
  PutGifScreen(out, spec.screen_width, spec.screen_height, spec.global_table);
  PutLoopExtension(out);
  for (const GifFrameSpec& frame : spec.frames) PutFrame(out, frame, spec);
  out.push_back(kGifTrailer);
  return out;
}

void WriteGifFile(const std::string& path, const GifSpec& spec) {
  const GifBytes bytes = EncodeGif(spec);
  WriteFileOnce(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace orlanvex
