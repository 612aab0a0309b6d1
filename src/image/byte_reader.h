// ByteReader: the one way the image readers take bytes from a file in
// memory: little-endian numbers and runs of bytes, each read checked against
// the end. A read past the end raises ShortData, which each reader turns
// into its own error naming the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace orlanvex {

// Raised by a read that would pass the end of the bytes.
struct ShortData {};

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::span<const std::uint8_t> Take(std::size_t count) {
    if (data_.size() - at_ < count) throw ShortData{};
    const auto taken = data_.subspan(at_, count);
    at_ += count;
    return taken;
  }
  void Skip(std::size_t count) { Take(count); }
  std::uint8_t U8() { return Take(1)[0]; }
  int S8() { return static_cast<std::int8_t>(U8()); }
  std::uint16_t U16() { return Le16(Take(2).data()); }
  std::uint32_t U32() { return Le32(Take(4).data()); }

  std::size_t Remaining() const { return data_.size() - at_; }
  std::size_t Size() const { return data_.size(); }

  static std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
  }
  static std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(Le16(p)) | static_cast<std::uint32_t>(Le16(p + 2)) << 16;
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
};

// The little-endian numbers at an offset of bytes, checked like a read.
inline std::uint16_t Le16At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  ByteReader reader(bytes);
  reader.Skip(offset);
  return reader.U16();
}
inline std::uint32_t Le32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  ByteReader reader(bytes);
  reader.Skip(offset);
  return reader.U32();
}

}  // namespace orlanvex
