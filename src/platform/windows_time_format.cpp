#include "platform/windows_time_format.h"

#include <vector>

namespace orlanvex {

namespace {

// One run of a picture: a field letter repeated, or literal text.
struct PictureRun {
  char letter = 0;  // 'h', 'H', 'm', 's', 't'; 0 for literal text
  std::size_t count = 0;
  std::string text;  // literal text with its quotes taken off
};

bool IsFieldLetter(char c) {
  return c == 'h' || c == 'H' || c == 'm' || c == 's' || c == 't';
}

// Splits a picture into field runs and literal text; '...' quotes literals.
std::vector<PictureRun> SplitPicture(std::string_view picture) {
  std::vector<PictureRun> runs;
  for (std::size_t i = 0; i < picture.size();) {
    const char c = picture[i];
    if (IsFieldLetter(c)) {
      PictureRun run{c, 0, {}};
      while (i < picture.size() && picture[i] == c) ++run.count, ++i;
      runs.push_back(run);
      continue;
    }
    if (runs.empty() || runs.back().letter != 0) runs.push_back({});
    if (c == '\'') {
      const std::size_t end = picture.find('\'', i + 1);
      const std::size_t stop = end == std::string_view::npos ? picture.size() : end;
      runs.back().text += picture.substr(i + 1, stop - i - 1);
      i = stop + 1;
    } else {
      runs.back().text += c;
      ++i;
    }
  }
  return runs;
}

// The text between the minutes at runs[minute] and the seconds, and the
// words after the seconds; the space before a marker behind them is the
// composition's own.
void ReadSecondsPart(const std::vector<PictureRun>& runs, std::size_t minute,
                     LongTimeFormat& format) {
  std::size_t next = minute + 1;
  std::string between;
  if (next < runs.size() && runs[next].letter == 0) between = runs[next++].text;
  if (next >= runs.size() || runs[next].letter != 's') {
    format.minute_separator = format.separator;
    return;
  }
  format.minute_separator = between;
  if (++next < runs.size() && runs[next].letter == 0) {
    std::string after = runs[next].text;
    while (!after.empty() && after.back() == ' ') after.pop_back();
    format.seconds_suffix = after;
  }
}

}  // namespace

std::optional<LongTimeFormat> LongTimeFormatFromPicture(std::string_view picture) {
  const std::vector<PictureRun> runs = SplitPicture(picture);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const PictureRun& run = runs[i];
    if (run.letter != 'h' && run.letter != 'H') continue;
    LongTimeFormat format;
    format.leading_zero_hours = run.count >= 2;
    std::size_t next = i + 1;
    format.separator = "";
    if (next < runs.size() && runs[next].letter == 0) format.separator = runs[next++].text;
    if (next >= runs.size() || runs[next].letter != 'm') return std::nullopt;
    ReadSecondsPart(runs, next, format);
    return format;
  }
  return std::nullopt;
}

}  // namespace orlanvex
