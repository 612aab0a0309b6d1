// Reading what the program wrote, byte for byte, in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orlanvex::test {

// The whole file, unchanged (empty when it cannot be read).
std::string ReadFile(const std::string& path);

// The same, as bytes to compare with what an encoder returns.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

// Every file under folder by its path relative to it ('/' between
// folders), with its bytes; empty when folder is no folder.
std::map<std::string, std::string> FolderContents(const std::string& folder);

// The names of what lies right in folder, files and folders alike; none
// when folder is no folder.
std::set<std::string> EntryNames(const std::string& folder);

// The little-endian 32-bit value at offset at, as in a sprite file's header.
std::uint32_t Le32(const std::string& bytes, std::size_t at);

}  // namespace orlanvex::test
