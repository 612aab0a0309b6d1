/*
 * Builds the whole text in memory first, so that one WriteFileOnce call writes it all.
 */
#include "convert/index_file.h"

#include "platform/file_system.h"

namespace orlanvex {

void SaveIndexFile(const std::string& path, const IndexLines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  WriteFileOnce(path, text);
}

}  // namespace orlanvex
