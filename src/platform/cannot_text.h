// CannotText: what our own messages about a file or folder that could not be
// used begin with, English and then its Czech after " | ", as every text of
// the programs is bilingual; the pairs are kept here and nowhere else. The
// file or folder is named once, after both languages' words, and the reason
// follows (a system's reason comes bilingual from ErrorText):
//   "Cannot create file | Nelze vytvořit soubor /mod/Export/0_0.bmp:
//    Permission denied | Přístup odepřen"
#pragma once

#include <string>

namespace orlanvex {

enum class Cannot {
  kCreateFile,
  kWriteFile,
  kOpenFile,
  kReadFile,
  kCreateFolder,
  kWriteIntoFolder,
  kReadFolder,
  kCreateTempFolderIn,
};

// "Cannot open file | Nelze otevřít soubor".
std::string CannotWords(Cannot what);

// "<words> <subject>: <reason>"; an empty subject gives "<words>: <reason>".
std::string CannotText(Cannot what, const std::string& subject, const std::string& reason);

// Our own reasons beside the system's.
inline constexpr char kNotAFolderReason[] = "not a folder | není to adresář";

}  // namespace orlanvex
