#include "platform/new_file.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/cannot_text.h"
#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/file_system.h"

namespace orlanvex {

void WriteNewFile(const std::string& path, std::string_view bytes) {
  const NewFileOutcome outcome = CreateNewFile(path, bytes);
  if (!outcome.created)
    throw Error(CannotText(Cannot::kCreateFile, path, ErrorText(outcome.error)));
  if (outcome.error) throw Error(CannotText(Cannot::kWriteFile, path, ErrorText(outcome.error)));
}

// A fresh random number per name rather than a counter: two processes, or
// two threads, can never agree on one by starting from the same state.
std::string UniqueName(const std::string& stem) {
  constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::uint64_t value = (static_cast<std::uint64_t>(source()) << 32) ^ source();
  std::string name = stem + '.';
  for (int digit = 0; digit < 16; ++digit, value >>= 4) name += kHex[value & 0xF];
  return name;
}

// Best effort: what cannot be removed stays, and the rest still goes.
// std::filesystem::remove_all is not used: on Windows it reads a junction
// as the folder it leads to and would empty that.
void RemoveTree(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!IsLink(path) && fs::is_directory(ToFsPath(path), ec)) {
    std::vector<std::string> folders;
    for (fs::directory_iterator it(ToFsPath(path), ec), end; !ec && it != end; it.increment(ec)) {
      // The listing's own type of each entry, not a look at each: a
      // folder's contents go first, anything else (a link too) at once.
      std::error_code type_ec;
      if (ListedType(*it) == fs::file_type::directory) {
        folders.push_back(FromFsPath(it->path()));
      } else {
        fs::remove(it->path(), type_ec);
      }
    }
    for (const std::string& folder : folders) RemoveTree(folder);
  }
  fs::remove(ToFsPath(path), ec);
}

}  // namespace orlanvex
