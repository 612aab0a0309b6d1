/*
 * Reads the window's command line in one pass from left to right, sorting each argument into a
 * file, an answer to print or a converter choice. The first error ends the pass and returns a
 * message with the usage below it and no arguments, even when help was asked for earlier.
 * Otherwise the first of help and version wins, and so does the last converter named.
 */
#include "window/core/window_arguments.h"

#include <string_view>

namespace orlanvex {

namespace {

constexpr std::string_view kConverterOption = "--converter";
constexpr std::string_view kEndOfOptions = "--";

WindowArgumentsParse Failure(const std::string& what) {
  return {std::nullopt, what + "\n" + WindowUsage()};
}

}  // namespace

std::string WindowUsage() {
  return "Usage | Použití: orlanvex [--converter " + ConverterNames() +
         "] [FILE.flc | UNIT.ini | FOLDER ...]\n       orlanvex --help | --version";
}

WindowArgumentsParse ParseWindowArguments(const std::vector<std::string>& arguments) {
  WindowArguments parsed;
  bool options_end = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // These do not begin with "--", so they must be caught before the test below takes them for
    // files. After "--" they are files too.
    if (!options_end && (argument == "-h" || argument == "/?")) {
      if (parsed.answer == WindowAnswer::kNone) parsed.answer = WindowAnswer::kHelp;
      continue;
    }
    if (options_end || !argument.starts_with("--")) {
      parsed.files.push_back(argument);
      continue;
    }
    if (argument == kEndOfOptions) {
      options_end = true;
      continue;
    }
    if (argument == "--help" || argument == "--version") {
      if (parsed.answer == WindowAnswer::kNone) {
        parsed.answer = argument == "--help" ? WindowAnswer::kHelp : WindowAnswer::kVersion;
      }
      continue;
    }
    std::string value;
    if (argument == kConverterOption) {
      if (i + 1 == arguments.size()) {
        return Failure("--converter needs a value: " + ConverterNames() +
                       " | --converter potřebuje hodnotu: " + ConverterNames());
      }
      // The next argument is taken whatever it looks like: in "--converter --help" the second word
      // is read as a converter's name, not as a request for help.
      value = arguments[++i];
    } else if (argument.starts_with(std::string(kConverterOption) + "=")) {
      // The 1 steps over the "=": "--converter=ffmpeg" is cut at 12, leaving "ffmpeg".
      value = argument.substr(kConverterOption.size() + 1);
    } else {
      return Failure("Unknown option " + argument + " | Neznámá volba " + argument);
    }
    const std::optional<ConverterKind> kind = ConverterNamed(value);
    if (!kind) {
      return Failure("--converter " + value + ": not a converter; use " + ConverterNames() +
                     " | --converter " + value + ": takový převodník není; použijte " +
                     ConverterNames());
    }
    parsed.converter = *kind;
  }
  return {parsed, ""};
}

}  // namespace orlanvex
