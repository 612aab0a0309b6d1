#include "image/png_writer.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>

#include <zlib.h>

#include "image/zlib_stream.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {
namespace {

// stb_image_write's own compressor searches hard and takes a byte at a time:
// on a whole run's sheet (44 MB of samples) it took about 250 ms, zlib's
// fastest level about 90 ms on one thread, for a file 4 % larger.
unsigned char* CompressForStb(const unsigned char* data, int size, int* out_size) {
  try {
    const std::vector<std::uint8_t> stream =
        ZlibStream({data, static_cast<std::size_t>(size)},
                   ZlibPieces(static_cast<std::size_t>(size),
                              static_cast<int>(std::thread::hardware_concurrency())));
    // stb frees what its compressor returns with free().
    auto* copy = static_cast<unsigned char*>(std::malloc(stream.size()));
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, stream.data(), stream.size());
    *out_size = static_cast<int>(stream.size());
    return copy;
  } catch (const std::exception&) {
    return nullptr;  // stb then fails the picture, which EncodePng reports
  }
}

}  // namespace
}  // namespace orlanvex

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_ZLIB_COMPRESS(data, size, out_size, quality) \
  orlanvex::CompressForStb(data, size, out_size)
#define STBIW_CRC32(buffer, size) static_cast<unsigned int>(crc32(0, buffer, size))
#include <stb_image_write.h>

namespace orlanvex {

namespace {

// A sheet is mostly flat colour: the "sub" filter turns its runs into zeros, which
// the fastest compression level handles best. Trying all five filters on
// every row made a whole run's sheet several times slower for a file a few
// per cent smaller.
constexpr int kPngFilterSub = 1;

// The encoder's settings are variables of this file alone
// (STB_IMAGE_WRITE_STATIC), set once so that encoders on several threads do
// not write them at the same time.
void SetUpEncoder() {
  static const bool set_up = [] {
    stbi_write_force_png_filter = kPngFilterSub;
    return true;
  }();
  (void)set_up;
}

void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

bool Opaque(const Surface32& picture) {
  Argb all = kOpaqueBlack;
  for (Argb c : picture.Pixels()) all &= c;
  return AlphaOf(all) == 0xFF;
}

PngSamples SamplesOf(const Surface32& picture) {
  PngSamples samples(picture.Width(), picture.Height(), Opaque(picture) ? kPngRgb : kPngRgba);
  samples.PutRows(picture, 0);
  return samples;
}

}  // namespace

PngSamples::PngSamples(int width, int height, int channels)
    : width_(width),
      height_(height),
      channels_(channels),
      // Not cleared: every row is filled once, by the thread that draws it.
      bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(RowBytes() *
                                                            static_cast<std::size_t>(height))) {}

bool PngSamples::PutRows(const Surface32& rows, int top) {
  std::uint8_t* out = bytes_.get() + static_cast<std::size_t>(top) * RowBytes();
  const std::size_t count = static_cast<std::size_t>(rows.Width()) * rows.Height();
  const Argb* in = rows.Pixels().data();
  Argb all = kOpaqueBlack;  // the alpha bits every pixel has
  for (std::size_t i = 0; i < count; ++i) {
    const Argb c = in[i];
    all &= c;
    *out++ = RedOf(c);
    *out++ = GreenOf(c);
    *out++ = BlueOf(c);
    if (channels_ == kPngRgba) *out++ = AlphaOf(c);
  }
  return channels_ == kPngRgba || AlphaOf(all) == 0xFF;
}

std::vector<std::uint8_t> EncodePng(const PngSamples& samples) {
  if (samples.Width() <= 0 || samples.Height() <= 0) {
    throw Error("A picture of no pixels cannot be a PNG file");
  }
  SetUpEncoder();
  std::vector<std::uint8_t> file;
  if (stbi_write_png_to_func(&Append, &file, samples.Width(), samples.Height(), samples.Channels(),
                             samples.Data(), static_cast<int>(samples.RowBytes())) == 0) {
    throw Error("The PNG encoder refused a picture of " + std::to_string(samples.Width()) + " x " +
                std::to_string(samples.Height()));
  }
  return file;
}

std::vector<std::uint8_t> EncodePng(const Surface32& picture) {
  if (picture.Empty()) throw Error("A picture of no pixels cannot be a PNG file");
  return EncodePng(SamplesOf(picture));
}

void WritePngFile(const std::string& path, const PngSamples& samples) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = EncodePng(samples);
  } catch (const Error& error) {
    throw Error(path + ": " + error.what());
  }
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

void WritePngFile(const std::string& path, const Surface32& picture) {
  if (picture.Empty()) throw Error(path + ": a picture of no pixels cannot be a PNG file");
  WritePngFile(path, SamplesOf(picture));
}

}  // namespace orlanvex
