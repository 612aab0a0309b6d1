/*
 * Finds out why a slot's FLIC path yields nothing, or whether its file stops part way, from the
 * file system and the header alone. Each public function gathers its facts afresh through
 * ReadFacts, and nothing is kept between calls. The two that return text test the causes in order
 * and report the first that holds.
 */
#include "convert/flic_file_check.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#include "convert/flic_header.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderReason = "a folder, not a FLIC file | složka, ne soubor FLIC";
constexpr const char* kUnreadableReason = " | nelze přečíst";

struct FileFacts {
  bool is_folder = false;
  bool readable = false;
  std::string open_error;  // why it could not be read
  std::uintmax_t size = 0;
  std::uintmax_t declared_size = 0;  // by a FLIC header; 0 when there is none
};

// Nothing for a path that is neither a folder nor a regular file.
std::optional<FileFacts> ReadFacts(const std::string& flic_path) {
  // An early return leaves the later fields at their defaults, so callers must test is_folder,
  // then readable, before they rely on the sizes.
  FileFacts facts;
  std::error_code ec;
  const fs::path path = ToFsPath(flic_path);
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) {
    facts.is_folder = true;
    return facts;
  }
  if (!fs::is_regular_file(status)) return std::nullopt;
  if (!std::ifstream(path, std::ios::binary)) {
    facts.open_error = std::strerror(errno);
    return facts;
  }
  facts.readable = true;
  // A size that cannot be had comes back as the largest uintmax_t, which CutShort can never find
  // too small.
  facts.size = fs::file_size(path, ec);
  if (const std::optional<FlicHeader> header = ReadFlicHeader(flic_path)) {
    facts.declared_size = header->declared_size;
  }
  return facts;
}

// A declared size of 0, which stands for no header, can never exceed the real one. A file of 600
// bytes that declares 1000 is cut short; one longer than it declares is not.
bool CutShort(const FileFacts& facts) {
  return facts.readable && facts.declared_size > facts.size;
}

}  // namespace

bool FlicCutShort(const std::string& flic_path) {
  const std::optional<FileFacts> facts = ReadFacts(flic_path);
  return facts && CutShort(*facts);
}

std::optional<std::string> FlicFileUnreadable(const std::string& flic_path) {
  // ReadFacts gives nothing for a missing path and for a device alike, so existence is tested here
  // first.
  std::error_code ec;
  const fs::file_status status = fs::status(ToFsPath(flic_path), ec);
  if (!fs::exists(status)) {
    // The status type alone may tell that the path is missing, with ec left clear; a standard
    // error then supplies the words.
    const std::error_code missing =
        ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory);
    return flic_path + ": " + missing.message();
  }
  const std::optional<FileFacts> facts = ReadFacts(flic_path);
  if (!facts) return std::nullopt;
  if (facts->is_folder) return flic_path + ": " + kFolderReason;
  if (!facts->readable) {
    return flic_path + ": cannot be read, " + facts->open_error + kUnreadableReason;
  }
  return std::nullopt;
}

std::optional<std::string> FlicFileProblem(const std::string& flic_path) {
  const std::optional<FileFacts> facts = ReadFacts(flic_path);
  if (!facts) return std::nullopt;
  const std::string named = flic_path + ": ";
  const std::string size = std::to_string(facts->size);
  // A folder has readable false as well, with no open_error, so it must be told apart first.
  if (facts->is_folder) return named + kFolderReason;
  if (!facts->readable) return named + "cannot be read, " + facts->open_error + kUnreadableReason;
  if (facts->size == 0) return named + "the file is empty | soubor je prázdný";
  if (facts->size < kFlicHeaderSize) {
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
