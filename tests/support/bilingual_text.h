// EnglishHalf: the English of a bilingual text, "English | Czech", for tests
// that name a reason by its English while its pairing is tested on its own.
#pragma once

#include <string>

namespace orlanvex::test {

inline std::string EnglishHalf(const std::string& text) {
  return text.substr(0, text.find(" | "));
}

}  // namespace orlanvex::test
