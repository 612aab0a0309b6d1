// CannotText: our own words for a file or folder that could not be used come
// in both languages, the file or folder named once after them, the reason
// last.
#include "platform/cannot_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orlanvex {
namespace {

TEST(CannotText, EveryKindSaysItInBothLanguages) {
  const struct {
    Cannot what;
    std::string words;
  } cases[] = {
      {Cannot::kCreateFile, "Cannot create file | Nelze vytvořit soubor"},
      {Cannot::kWriteFile, "Cannot write file | Nelze zapsat soubor"},
      {Cannot::kOpenFile, "Cannot open file | Nelze otevřít soubor"},
      {Cannot::kReadFile, "Cannot read file | Nelze přečíst soubor"},
      {Cannot::kCreateFolder, "Cannot create folder | Nelze vytvořit adresář"},
      {Cannot::kWriteIntoFolder, "Cannot write into folder | Nelze zapisovat do adresáře"},
      {Cannot::kReadFolder, "Cannot read folder | Nelze přečíst adresář"},
      {Cannot::kCreateTempFolderIn,
       "Cannot create a temporary folder in | Nelze vytvořit dočasný adresář v"},
  };
  for (const auto& c : cases) EXPECT_EQ(CannotWords(c.what), c.words);
  EXPECT_EQ(
      CannotText(Cannot::kCreateFile, "/mod/Export/0_0.bmp", "Permission denied | Přístup odepřen"),
      "Cannot create file | Nelze vytvořit soubor /mod/Export/0_0.bmp: Permission denied | "
      "Přístup odepřen");
  // The file named by the caller, before the words.
  EXPECT_EQ(CannotText(Cannot::kOpenFile, "", "reason"),
            "Cannot open file | Nelze otevřít soubor: reason");
}

}  // namespace
}  // namespace orlanvex
