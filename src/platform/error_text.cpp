/*
 * Builds error text in two steps: an error code is first reduced to an errno value where its
 * category maps it to one, then that value's system words are joined with the Czech from a
 * constant table. The table is only read, so calls share no changing state.
 */
#include "platform/error_text.h"

#include <cerrno>

namespace orlanvex {

namespace {

struct CzechWords {
  int errno_value;
  const char* czech;
};

// The reasons a file or folder is refused that users meet.
constexpr CzechWords kCzech[] = {
    {ENOENT, "Soubor nebo složka neexistuje"},
    {EACCES, "Přístup odepřen"},
    {EPERM, "Operace není povolena"},
    {EEXIST, "Soubor již existuje"},
    {ENOTDIR, "Není to složka"},
    {EISDIR, "Je to složka"},
    {ENOTEMPTY, "Složka není prázdná"},
    {ENOSPC, "Na disku není místo"},
    {EROFS, "Disk je jen pro čtení"},
    {EBUSY, "Soubor nebo zařízení je používáno"},
    {ENAMETOOLONG, "Název souboru je příliš dlouhý"},
    {EMFILE, "Příliš mnoho otevřených souborů"},
    {EIO, "Chyba čtení nebo zápisu"},
    {ELOOP, "Příliš mnoho úrovní symbolických odkazů"},
    {EINVAL, "Neplatný argument"},
    {ENOMEM, "Nedostatek paměti"},
    {ENOEXEC, "Soubor není spustitelný program"},
};

}  // namespace

std::string CzechErrorWords(int errno_value) {
  for (const CzechWords& words : kCzech) {
    if (words.errno_value == errno_value) return words.czech;
  }
  // Empty tells ErrorText to leave out the " | " as well, so an unlisted value gives the system's
  // words alone.
  return {};
}

std::string ErrorText(int errno_value) {
  const std::string text = SystemErrorWords(errno_value);
  const std::string czech = CzechErrorWords(errno_value);
  return czech.empty() ? text : text + " | " + czech;
}

std::string ErrorText(const std::error_code& code) {
  // On Windows this turns ERROR_ACCESS_DENIED (5) into EACCES, which the Czech table lists.
  const std::error_condition condition = code.default_error_condition();
  if (condition.category() == std::generic_category()) return ErrorText(condition.value());
  // Reached only when no errno value matched, so the code's own number is passed on, not the
  // condition's.
  if (code.category() == std::system_category()) return SystemCategoryText(code.value());
  return code.message();
}

}  // namespace orlanvex
