// ParseErrorWords: what each kind of error CLI11 finds on a command line (its
// exception types, by name) is called in English and in Czech. CLI11's own
// text, which names the option and the value, follows both languages' words.
#pragma once

#include <string>
#include <string_view>

namespace orlanvex::cli {

// "wrong number of values | nesprávný počet hodnot" for "ArgumentMismatch";
// a kind not in the table gets words for any command line not understood.
std::string ParseErrorWords(std::string_view cli11_error_name);

// "<words>: <CLI11's text>".
std::string ParseErrorLine(std::string_view cli11_error_name, const std::string& cli11_text);

}  // namespace orlanvex::cli
