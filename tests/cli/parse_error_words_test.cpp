// ParseErrorWords: each kind of error CLI11 raises on a command line is said in
// both languages before CLI11's own words; the kinds are CLI11's own names.
#include "cli/parse_error_words.h"

#include <gtest/gtest.h>
#include <CLI/CLI.hpp>

#include <string>

namespace orlanvex::cli {
namespace {

TEST(ParseErrorWords, EveryKindCli11RaisesSaysItInBothLanguages) {
  const struct {
    CLI::ParseError error;
    std::string words;
  } cases[] = {
      {CLI::ArgumentMismatch("x"), "wrong number of values | nesprávný počet hodnot"},
      {CLI::ValidationError("x"), "invalid value | neplatná hodnota"},
      {CLI::ConversionError("x"), "value of the wrong type | hodnota nesprávného typu"},
      {CLI::RequiredError("x"), "a required option is missing | chybí povinná volba"},
      {CLI::RequiresError("--a", "--b"), "an option needs another | volba vyžaduje jinou volbu"},
      {CLI::ExcludesError("--a", "--b"),
       "options that exclude each other | volby, které se navzájem vylučují"},
      {CLI::ExtrasError(std::vector<std::string>{"x"}),
       "arguments left over | nadbytečné argumenty"},
      {CLI::InvalidError("x"), "arguments that cannot be read | argumenty, které nelze přečíst"},
      {CLI::FileError("x"), "a file that cannot be read | soubor, který nelze přečíst"},
      {CLI::ConfigError("x"),
       "a settings file that cannot be read | soubor nastavení, který nelze přečíst"},
      {CLI::HorribleError("x"),
       "command line not understood | nesrozumitelný příkazový řádek"},  // none of the above
  };
  for (const auto& c : cases) EXPECT_EQ(ParseErrorWords(c.error.get_name()), c.words);
  EXPECT_EQ(ParseErrorLine("ArgumentMismatch", "--walk: 1 required FILE missing"),
            "wrong number of values | nesprávný počet hodnot: --walk: 1 required FILE missing");
}

}  // namespace
}  // namespace orlanvex::cli
