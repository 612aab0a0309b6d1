// The converter's name and search on Windows, and the program folder it is
// looked for in first.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

TEST(ConverterWin32, NameAndNotFoundLine) {
  EXPECT_EQ(ConverterFileName(), "ffmpeg.exe");
  EXPECT_EQ(ConverterNotFoundLine(),
            "File ffmpeg.exe not found !!! | Soubor ffmpeg.exe nenalezen !!!");
}

TEST(ConverterWin32, ProgramFolderFirstThenEachSearchFolderSeparatedBySemicolons) {
  test::TempDir temp;
  const std::string program = temp.Folder() + "program\\";
  const std::string folder_named_so = temp.Folder() + "Složka";
  const std::string first = temp.Folder() + "první složka";
  const std::string second = temp.Folder() + "second";
  for (const std::string& folder : {program, first, second}) ASSERT_TRUE(ForceDirectories(folder));
  ASSERT_TRUE(ForceDirectories(folder_named_so + "\\ffmpeg.exe"));  // a folder does not count
  const std::string path = ";relative;" + folder_named_so + ";" + first + ";" + second;

  EXPECT_EQ(FindConverter(program, path), std::nullopt);
  WriteWholeFile(second + "\\ffmpeg.exe", "MZ");
  EXPECT_EQ(FindConverter(program, path), second + "\\ffmpeg.exe");
  WriteWholeFile(first + "\\ffmpeg.exe", "MZ");
  EXPECT_EQ(FindConverter(program, path), first + "\\ffmpeg.exe");
  WriteWholeFile(program + "ffmpeg.exe", "MZ");
  EXPECT_EQ(FindConverter(program, path), program + "ffmpeg.exe");
}

TEST(ProgramFolderWin32, HoldsTheRunningExecutableAndEndsWithABackslash) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  wchar_t module[MAX_PATH];
  const DWORD size = GetModuleFileNameW(nullptr, module, MAX_PATH);
  const std::string executable = WideToUtf8({module, size});
  EXPECT_EQ(executable.substr(0, folder.size()), folder);
  EXPECT_TRUE(FileExists(executable));
}

// On Windows nothing installs ffmpeg.exe: the line says only where to put it
// and where to get it, the folder given with or without its backslash.
TEST(ConverterHintWin32, SaysWhereToPutFfmpegExe) {
  const std::string line =
      "Put ffmpeg.exe beside the program, in C:\\Games\\Orlanvex\\; get it from "
      "https://ffmpeg.org/download.html | Dejte ffmpeg.exe vedle programu, do "
      "C:\\Games\\Orlanvex\\; ke stažení je na https://ffmpeg.org/download.html";
  EXPECT_EQ(ConverterHintLine("C:\\Games\\Orlanvex\\"), line);
  EXPECT_EQ(ConverterHintLine("C:\\Games\\Orlanvex"), line);
}

}  // namespace
}  // namespace orlanvex
