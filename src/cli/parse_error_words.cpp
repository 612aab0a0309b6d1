/*
 * Turns the name of a CLI11 error into English and Czech words through a fixed table, and puts
 * CLI11's own text after them for the full line.
 */
#include "cli/parse_error_words.h"

namespace orlanvex::cli {

namespace {

// The view and the pointers refer to string literals, so a row owns nothing and stays valid for
// the whole run.
struct Words {
  std::string_view cli11_name;
  const char* english;
  const char* czech;
};

// The kinds a parse can raise; the help and the version are no errors.
constexpr Words kWords[] = {
    {"ArgumentMismatch", "wrong number of values", "nesprávný počet hodnot"},
    {"ValidationError", "invalid value", "neplatná hodnota"},
    {"ConversionError", "value of the wrong type", "hodnota nesprávného typu"},
    {"RequiredError", "a required option is missing", "chybí povinná volba"},
    {"RequiresError", "an option needs another", "volba vyžaduje jinou volbu"},
    {"ExcludesError", "options that exclude each other", "volby, které se navzájem vylučují"},
    {"ExtrasError", "arguments left over", "nadbytečné argumenty"},
    {"InvalidError", "arguments that cannot be read", "argumenty, které nelze přečíst"},
    {"FileError", "a file that cannot be read", "soubor, který nelze přečíst"},
    {"ConfigError", "a settings file that cannot be read", "soubor nastavení, který nelze přečíst"},
};

constexpr Words kNotUnderstood = {"", "command line not understood",
                                  "nesrozumitelný příkazový řádek"};

}  // namespace

std::string ParseErrorWords(std::string_view cli11_error_name) {
  // The fallback stands until a row matches exactly, letter case included; "RequiredError" and
  // "RequiresError" are separate rows.
  const Words* found = &kNotUnderstood;
  for (const Words& words : kWords) {
    if (words.cli11_name == cli11_error_name) found = &words;
  }
  // The first operand has to be a std::string, as two plain char pointers cannot be added.
  return std::string(found->english) + " | " + found->czech;
}

std::string ParseErrorLine(std::string_view cli11_error_name, const std::string& cli11_text) {
  return ParseErrorWords(cli11_error_name) + ": " + cli11_text;
}

}  // namespace orlanvex::cli
