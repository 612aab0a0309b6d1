#include "cli/option_suggestion.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace orlanvex::cli {

namespace {

constexpr std::size_t kMaxDistance = 2;
// Longer than any option: no table is built for a pasted path or the like.
constexpr std::size_t kMaxNameLength = 64;

// The option's name alone: no leading dashes, no "=value", lower case.
std::string BareName(std::string_view option) {
  while (option.starts_with('-')) option.remove_prefix(1);
  option = option.substr(0, option.find('='));
  std::string name(option);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Edits between a and b, a swap of two neighbours counting as one.
std::size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> NearestOption(const std::string& given,
                                         const std::vector<std::string>& known) {
  const std::string name = BareName(given);
  if (name.empty() || name.size() > kMaxNameLength) return std::nullopt;
  std::optional<std::string> nearest;
  std::size_t best = kMaxDistance + 1;
  for (const std::string& option : known) {
    const std::size_t distance = Distance(name, BareName(option));
    // A name as short as the edits would match nearly anything.
    if (distance < best && distance < BareName(option).size()) {
      best = distance;
      nearest = option;
    }
  }
  return nearest;
}

}  // namespace orlanvex::cli
