/*
 * Looks at a slot's path, reads the file once and sorts what went wrong into two fields: problem,
 * a finished log line, and read_error, the bare reason. ReadSlotFlic fills a SlotFlic, and
 * DecodeSlotFlic then works from its bytes, giving an animation, an error, or neither when problem
 * is set. FlicFileUnreadable stands apart: it asks only the file system, but words its reasons
 * with the same constants.
 */
#include "convert/slot_flic.h"

#include <filesystem>
#include <system_error>

#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "platform/error_text.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderReason = "a folder, not a FLIC file | složka, ne soubor FLIC";
constexpr const char* kUnreadableReason = " | nelze přečíst";
// A pipe, socket or device: opening one may wait for a writer for ever.
constexpr const char* kSpecialFileReason = "not a regular file | není obyčejný soubor";

std::string CannotBeRead(const std::string& flic_path, const std::string& system_reason) {
  return flic_path + ": cannot be read, " + system_reason + kUnreadableReason;
}

// Nothing for a file that may be a FLIC file; the reader judges it then.
std::optional<std::string> ProblemOfBytes(const SlotFlic& flic) {
  const std::string named = flic.path + ": ";
  const std::string size = std::to_string(flic.bytes.size());
  if (flic.bytes.empty()) return named + "the file is empty | soubor je prázdný";
  if (flic.bytes.size() < flic::kHeaderSize) {
    return named + "too short for a FLIC file (" + size +
           " bytes) | na soubor FLIC příliš krátký (" + size + " B)";
  }
  if (flic.cut_short) {
    // The length check above has run by now, so a whole header is there to take the declared size
    // from.
    const std::string declared = std::to_string(ReadFlicHeader(flic.bytes)->declared_size);
    return named + "the FLIC file is cut short (" + size + " of " + declared +
           " bytes) | soubor FLIC je neúplný (" + size + " z " + declared + " B)";
  }
  return std::nullopt;
}

}  // namespace

SlotFlic ReadSlotFlic(const std::string& flic_path) {
  SlotFlic flic;
  flic.path = flic_path;
  std::error_code ec;
  const fs::file_status status = fs::status(ToFsPath(flic_path), ec);
  if (fs::is_directory(status)) {
    flic.read_error = "Is a folder | Je to složka";
    flic.problem = flic_path + ": " + kFolderReason;
    return flic;
  }
  // A missing path fails exists and goes on to the read, whose error then tells of it.
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    flic.read_error = "Not a regular file | Není obyčejný soubor";
    flic.problem = flic_path + ": " + kSpecialFileReason;
    return flic;
  }
  WholeFile file = ReadWholeFile(flic_path, kMaxFlicDecodedBytes);
  if (!file.error.empty()) {
    flic.read_error = file.error;
    // Only a regular file that would not open earns a problem line; after other failed reads
    // problem stays empty and DecodeSlotFlic hands read_error on as a FlicError.
    if (fs::is_regular_file(status) && file.fault == ReadFault::kCannotOpen) {
      flic.problem = CannotBeRead(flic_path, file.reason);
    }
    return flic;
  }
  flic.bytes = std::move(file.bytes);
  flic.cut_short = FlicCutShort(flic.bytes);
  // ProblemOfBytes looks at bytes and cut_short, so both are set before it.
  flic.problem = ProblemOfBytes(flic);
  flic.rules = SpriteRulesOf(flic_path, flic.bytes);
  return flic;
}

FlicDecode DecodeSlotFlic(const SlotFlic& flic) {
  FlicDecode decode;
  // A folder has both problem and read_error set; problem is tested first, so no error comes back
  // for it.
  if (flic.problem) return decode;
  if (!flic.read_error.empty()) {
    decode.error.emplace(flic.path, flic.read_error);
    return decode;
  }
  try {
    decode.animation = FlicAnimation::LoadFromMemory(flic.bytes, flic.path);
  } catch (const FlicError& error) {
    decode.error = error;
  }
  return decode;
}

std::optional<std::string> FlicFileUnreadable(const std::string& flic_path) {
  std::error_code ec;
  const fs::file_status status = fs::status(ToFsPath(flic_path), ec);
  if (!fs::exists(status)) {
    // A code left by the status call is the more exact reason; the plain not-found error serves
    // only when ec is clear.
    const std::error_code missing =
        ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory);
    return flic_path + ": " + ErrorText(missing);
  }
  if (fs::is_directory(status)) return flic_path + ": " + kFolderReason;
  if (!fs::is_regular_file(status)) return flic_path + ": " + kSpecialFileReason;
  if (const std::error_code denied = ReadAccess(flic_path)) {
    return CannotBeRead(flic_path, ErrorText(denied));
  }
  return std::nullopt;
}

}  // namespace orlanvex
