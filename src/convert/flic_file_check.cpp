#include "convert/flic_file_check.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#include "image/flic_format.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

using flic::kMagicOffset;
using flic::kSizeOffset;

struct FileFacts {
  bool is_folder = false;
  bool readable = false;
  std::string open_error;  // why it could not be read
  std::uintmax_t size = 0;
  std::uintmax_t declared_size = 0;  // by a FLIC header; 0 when there is none
};

std::uint32_t LittleEndian32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16) |
         static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Nothing for a path that is neither a folder nor a regular file.
std::optional<FileFacts> ReadFacts(const std::string& flic_path) {
  FileFacts facts;
  std::error_code ec;
  const fs::path path = ToFsPath(flic_path);
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) {
    facts.is_folder = true;
    return facts;
  }
  if (!fs::is_regular_file(status)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    facts.open_error = std::strerror(errno);
    return facts;
  }
  facts.readable = true;
  facts.size = fs::file_size(path, ec);
  std::array<unsigned char, kMagicOffset + 2> header{};
  if (file.read(reinterpret_cast<char*>(header.data()), header.size())) {
    const std::uint16_t magic =
        static_cast<std::uint16_t>(header[kMagicOffset] | header[kMagicOffset + 1] << 8);
    if (magic == flic::kFliMagic || magic == flic::kFlcMagic || magic == flic::kFlxMagic) {
      facts.declared_size = LittleEndian32(&header[kSizeOffset]);
    }
  }
  return facts;
}

bool CutShort(const FileFacts& facts) {
  return facts.readable && facts.declared_size > facts.size;
}

}  // namespace

bool FlicCutShort(const std::string& flic_path) {
  const std::optional<FileFacts> facts = ReadFacts(flic_path);
  return facts && CutShort(*facts);
}

std::optional<std::string> FlicFileProblem(const std::string& flic_path) {
  const std::optional<FileFacts> facts = ReadFacts(flic_path);
  if (!facts) return std::nullopt;
  const std::string named = flic_path + ": ";
  const std::string size = std::to_string(facts->size);
  if (facts->is_folder) return named + "a folder, not a FLIC file | složka, ne soubor FLIC";
  if (!facts->readable) return named + "cannot be read, " + facts->open_error + " | nelze přečíst";
  if (facts->size == 0) return named + "the file is empty | soubor je prázdný";
  if (facts->size < flic::kHeaderSize) {
    return named + "too short for a FLIC file (" + size +
           " bytes) | na soubor FLIC příliš krátký (" + size + " B)";
  }
  if (CutShort(*facts)) {
    const std::string declared = std::to_string(facts->declared_size);
    return named + "the FLIC file is cut short (" + size + " of " + declared +
           " bytes) | soubor FLIC je neúplný (" + size + " z " + declared + " B)";
  }
  return std::nullopt;
}

}  // namespace orlanvex
