#include "image/zlib_stream.h"

#include <zlib.h>

#include <algorithm>
#include <exception>
#include <string>
#include <thread>

#include "platform/error.h"

namespace orlanvex {

namespace {

// RFC 1950's header: deflate with a 32 KiB window, the fastest level; the
// two bytes read as a number are a multiple of 31.
constexpr std::uint8_t kZlibMethod = 0x78;
constexpr std::uint8_t kZlibFastestFlags = 0x01;
constexpr int kRawWindowBits = -15;  // negative: deflate blocks without zlib's header
constexpr int kMemLevel = 8;
// The checksum and the compressor read the same chunk while it is in cache.
constexpr std::size_t kChunkBytes = std::size_t{256} << 10;
constexpr std::size_t kOutputBytes = std::size_t{64} << 10;

struct Piece {
  std::vector<std::uint8_t> bytes;
  uLong adler = 0;
  std::exception_ptr error;
};

class Deflater {
 public:
  Deflater() {
    if (deflateInit2(&z_, Z_BEST_SPEED, Z_DEFLATED, kRawWindowBits, kMemLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
      throw Error("zlib could not start a compressor");
    }
  }
  ~Deflater() { deflateEnd(&z_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // Compresses input and appends what comes out to out. The output passes
  // through a small buffer: a piece's room for the worst case would be as
  // large as its input, a tenth of which a sheet ever needs.
  void Run(std::span<const std::uint8_t> input, int flush, std::vector<std::uint8_t>& out) {
    z_.next_in = const_cast<Bytef*>(input.data());  // zlib's API predates const
    z_.avail_in = static_cast<uInt>(input.size());
    for (;;) {
      z_.next_out = buffer_.data();
      z_.avail_out = static_cast<uInt>(buffer_.size());
      const int result = deflate(&z_, flush);
      if (result == Z_STREAM_ERROR) throw Error("zlib refused to compress");
      out.insert(out.end(), buffer_.data(), z_.next_out);
      const bool done =
          flush == Z_FINISH ? result == Z_STREAM_END : z_.avail_in == 0 && z_.avail_out != 0;
      if (done) return;
    }
  }

 private:
  z_stream z_{};
  std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(kOutputBytes);
};

// data's deflate blocks: the last piece ends the stream, the others stop on a
// byte boundary so the next piece's blocks can follow.
Piece DeflatePiece(std::span<const std::uint8_t> data, bool last) {
  Deflater deflater;
  Piece piece{{}, adler32(0, Z_NULL, 0), nullptr};
  std::size_t at = 0;
  do {
    const std::span<const std::uint8_t> chunk =
        data.subspan(at, std::min(kChunkBytes, data.size() - at));
    at += chunk.size();
    piece.adler = adler32(piece.adler, chunk.data(), static_cast<uInt>(chunk.size()));
    const int flush = at < data.size() ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
    deflater.Run(chunk, flush, piece.bytes);
  } while (at < data.size());
  return piece;
}

// Piece i of data cut into count pieces; the last one takes what is left over.
std::span<const std::uint8_t> PieceOf(std::span<const std::uint8_t> data, std::size_t i,
                                      std::size_t count) {
  const std::size_t share = data.size() / count;
  return data.subspan(i * share, i + 1 == count ? data.size() - i * share : share);
}

// Every piece on a thread of its own, the last one on the calling thread.
std::vector<Piece> DeflatePieces(std::span<const std::uint8_t> data, std::size_t count) {
  std::vector<Piece> done(count);
  const auto work = [&](std::size_t i) {
    try {
      done[i] = DeflatePiece(PieceOf(data, i, count), i + 1 == count);
    } catch (...) {
      done[i].error = std::current_exception();
    }
  };
  std::vector<std::jthread> workers;
  for (std::size_t i = 0; i + 1 < count; ++i) workers.emplace_back(work, i);
  work(count - 1);
  workers.clear();  // joins them
  return done;
}

void PutBigEndian(std::vector<std::uint8_t>& out, uLong value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

int ZlibPieces(std::size_t size, int threads) {
  const std::size_t by_size = std::max<std::size_t>(size / kZlibPieceBytes, 1);
  return static_cast<int>(std::min(by_size, static_cast<std::size_t>(std::max(threads, 1))));
}

std::vector<std::uint8_t> ZlibStream(std::span<const std::uint8_t> data, int pieces) {
  // Every piece holds a byte at least, and an empty input is one empty piece.
  const std::size_t count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(pieces, 1)),
                                                    1, std::max<std::size_t>(data.size(), 1));
  std::vector<Piece> done = DeflatePieces(data, count);
  std::vector<std::uint8_t> stream{kZlibMethod, kZlibFastestFlags};
  uLong adler = adler32(0, Z_NULL, 0);
  for (std::size_t i = 0; i < count; ++i) {
    if (done[i].error) std::rethrow_exception(done[i].error);
    stream.insert(stream.end(), done[i].bytes.begin(), done[i].bytes.end());
    adler =
        adler32_combine(adler, done[i].adler, static_cast<z_off_t>(PieceOf(data, i, count).size()));
  }
  PutBigEndian(stream, adler);
  return stream;
}

}  // namespace orlanvex
