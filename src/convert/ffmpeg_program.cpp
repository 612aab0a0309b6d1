/*
 * Looks for the converter beside the program, then along a search path, and words the lines shown
 * when it is not found. The search and both messages take the name from ConverterFileName, so the
 * user is told exactly the name that is looked for. The first match ends the search, so a copy
 * beside the program wins over one on the path.
 */
#include "convert/ffmpeg_program.h"

#include <string_view>

#include "platform/executable_file.h"
#include "platform/file_system.h"
#include "platform/program_install.h"

namespace orlanvex {

namespace {

constexpr std::string_view kConverterStem = "ffmpeg";
constexpr std::string_view kDownloadPage = "https://ffmpeg.org/download.html";

// An empty folder would give the bare separator, a root folder; FindConverter therefore tests for
// empty before each call.
std::string WithSeparator(const std::string& folder) {
  if (!folder.empty() && folder.back() == kPathSeparator) return folder;
  return folder + kPathSeparator;
}

bool IsAbsolute(const std::string& folder) {
  return ToFsPath(folder).is_absolute();
}

}  // namespace

std::string ConverterFileName() {
  return std::string(kConverterStem) + std::string(kExecutableSuffix);
}

std::string ConverterNotFoundLine() {
  const std::string name = ConverterFileName();
  return "File " + name + " not found !!! | Soubor " + name + " nenalezen !!!";
}

// Windows users put the program beside orlanvex.exe; on Debian it comes
// from the system's package, and is then found on PATH.
std::string ConverterHintLine(const std::string& program_folder) {
  const std::string name = ConverterFileName();
  const std::string folder = WithSeparator(program_folder);
  const std::string page(kDownloadPage);
  const std::string package(kConverterStem);
  const std::optional<std::string> install = PackageInstallCommand(package);
  // Without an install command the hint names neither a package nor PATH, just the program's
  // folder and the download page.
  if (!install) {
    return "Put " + name + " beside the program, in " + folder + "; get it from " + page +
           " | Dejte " + name + " vedle programu, do " + folder + "; ke stažení je na " + page;
  }
  return "Install the package " + package + " (" + *install + "), or put " + name +
         " beside the program, in " + folder + ", or in a folder on PATH; get it from " + page +
         " | Nainstalujte balíček " + package + " (" + *install + "), nebo dejte " + name +
         " vedle programu, do " + folder + ", nebo do složky v PATH; ke stažení je na " + page;
}

// Relative and empty search-path entries are skipped: they would name a
// program by the current folder, which nobody chose for it.
std::optional<std::string> FindConverter(const std::string& program_folder,
                                         const std::string& search_path) {
  const std::string name = ConverterFileName();
  if (!program_folder.empty()) {
    const std::string beside = WithSeparator(program_folder) + name;
    if (IsExecutableFile(beside)) return beside;
  }
  std::size_t start = 0;
  // With ':' as separator, "/a:/b" (size 5) gives entries starting at 0 and 3; start then becomes
  // 6 and the loop ends. An empty path gives one empty entry, which is skipped.
  while (start <= search_path.size()) {
    std::size_t end = search_path.find(kSearchPathSeparator, start);
    if (end == std::string::npos) end = search_path.size();
    const std::string folder = search_path.substr(start, end - start);
    if (!folder.empty() && IsAbsolute(folder)) {
      const std::string candidate = WithSeparator(folder) + name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> ConverterFor(ConverterKind kind, const std::string& program_folder,
                                        const std::string& search_path) {
  // Nothing here means no search was made; for the other kinds it means not found, so the caller
  // needs kind to tell them apart.
  if (kind == ConverterKind::kBuiltin) return std::nullopt;
  return FindConverter(program_folder, search_path);
}

}  // namespace orlanvex
