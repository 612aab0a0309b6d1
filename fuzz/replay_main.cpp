// Runs files through the fuzz target without libFuzzer, so the seed corpus and
// the crashers replay as ordinary tests in every build, gcc's included. Each
// argument is a file or a folder (all regular files below it, in name order).
// A missing argument or a folder without files fails: a replay of nothing
// proves nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;

std::vector<fs::path> FilesOf(const fs::path& argument) {
  if (!fs::is_directory(argument)) return {argument};
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(argument)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool ReadBytes(const fs::path& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " FILE_OR_FOLDER...\n";
    return kUsageError;
  }
  std::size_t replayed = 0;
  for (int i = 1; i < argc; ++i) {
    const fs::path argument = argv[i];
    if (!fs::exists(argument)) {
      std::cerr << argument.string() << ": not found\n";
      return kUsageError;
    }
    const std::vector<fs::path> files = FilesOf(argument);
    if (files.empty()) {
      std::cerr << argument.string() << ": no files to replay\n";
      return kUsageError;
    }
    for (const fs::path& file : files) {
      // Named first, so a crash inside the target shows which file caused it.
      std::cout << file.string() << std::endl;
      std::vector<std::uint8_t> bytes;
      if (!ReadBytes(file, bytes)) {
        std::cerr << file.string() << ": cannot read\n";
        return kUsageError;
      }
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  std::cout << "replayed " << replayed << " files\n";
  return 0;
}
