/*
 * Builds the opening of a failure message by looking its words up in one constant table, then
 * joins on the subject and the reason.
 */
#include "platform/cannot_text.h"

namespace orlanvex {

namespace {

struct Words {
  Cannot what;
  const char* english;
  const char* czech;
};

// The search compares the what field, so rows may stand in any order, but each new Cannot value
// needs its own row.
constexpr Words kWords[] = {
    {Cannot::kCreateFile, "Cannot create file", "Nelze vytvořit soubor"},
    {Cannot::kWriteFile, "Cannot write file", "Nelze zapsat soubor"},
    {Cannot::kOpenFile, "Cannot open file", "Nelze otevřít soubor"},
    {Cannot::kReadFile, "Cannot read file", "Nelze přečíst soubor"},
    {Cannot::kCreateFolder, "Cannot create folder", "Nelze vytvořit adresář"},
    {Cannot::kWriteIntoFolder, "Cannot write into folder", "Nelze zapisovat do adresáře"},
    {Cannot::kReadFolder, "Cannot read folder", "Nelze přečíst adresář"},
    {Cannot::kCreateTempFolderIn, "Cannot create a temporary folder in",
     "Nelze vytvořit dočasný adresář v"},
};

}  // namespace

std::string CannotWords(Cannot what) {
  for (const Words& words : kWords) {
    if (words.what == what) return std::string(words.english) + " | " + words.czech;
  }
  // A value with no row gives empty words, and CannotText then starts at the subject's space or
  // the colon.
  return {};
}

std::string CannotText(Cannot what, const std::string& subject, const std::string& reason) {
  return CannotWords(what) + (subject.empty() ? "" : " " + subject) + ": " + reason;
}

}  // namespace orlanvex
