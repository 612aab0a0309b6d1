#include "platform/windows_command_line.h"

namespace orlanvex {

namespace {

// Paths always go in double quotes, as the converter's command line shows them.
bool NeedsQuotes(const std::string& argument) {
  return argument.empty() || argument.find_first_of(" \t\n\v\"\\/") != std::string::npos;
}

}  // namespace

std::string QuoteWindowsArgument(const std::string& argument) {
  if (!NeedsQuotes(argument)) return argument;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count as escapes only before a double quote.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    quoted += c;
    backslashes = 0;
  }
  quoted.append(2 * backslashes, '\\');  // so the closing quote stays a quote
  quoted += '"';
  return quoted;
}

std::string WindowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments) {
  // Appended piece by piece: GCC 12 warns falsely about a string built by operator+.
  std::string line = "\"";
  line += program;
  line += '"';
  for (const std::string& argument : arguments) {
    line += ' ';
    line += QuoteWindowsArgument(argument);
  }
  return line;
}

}  // namespace orlanvex
