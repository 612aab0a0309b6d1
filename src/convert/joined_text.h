// Texts joined with a separator between each two, "walk, run, die1": the one
// way the messages list names, from the converter choices to a unit's files.
// It sits in convert, the lowest folder that writes such messages.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orlanvex {

// text(item) is an item's text, anything a std::string appends. No items give
// an empty text; an empty item still takes its place between separators.
template <typename Items, typename Text = std::identity>
std::string JoinedText(const Items& items, std::string_view separator, Text text = {}) {
  std::string joined;
  bool first = true;
  for (const auto& item : items) {
    if (!first) joined += separator;
    joined += text(item);
    first = false;
  }
  return joined;
}

}  // namespace orlanvex
