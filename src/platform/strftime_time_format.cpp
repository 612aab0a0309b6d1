#include "platform/strftime_time_format.h"

#include <cctype>
#include <optional>
#include <vector>

namespace orlanvex {

namespace {

// One piece of a format: a conversion (its letter and flag) or literal text.
struct Piece {
  char conversion = 0;  // 0 for literal text
  char flag = 0;        // '-', '_', '0', '^', '#' or 0
  std::string text;     // the literal text
};

// Splits fmt into pieces; %T, %R and %r are expanded to what they stand for,
// the E and O modifiers and field widths are dropped.
void Split(std::string_view fmt, std::string_view t_fmt_ampm, std::vector<Piece>& out,
           int depth = 0) {
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] != '%' || i + 1 >= fmt.size()) {
      if (out.empty() || out.back().conversion != 0) out.push_back({});
      out.back().text += fmt[i];
      continue;
    }
    Piece piece;
    ++i;
    if (std::string_view("-_0^#").find(fmt[i]) != std::string_view::npos && i + 1 < fmt.size()) {
      piece.flag = fmt[i++];
    }
    while (i + 1 < fmt.size() &&
           (std::isdigit(static_cast<unsigned char>(fmt[i])) || fmt[i] == 'E' || fmt[i] == 'O')) {
      ++i;
    }
    piece.conversion = fmt[i];
    if (piece.conversion == 'T') {
      Split("%H:%M:%S", t_fmt_ampm, out, depth);
    } else if (piece.conversion == 'R') {
      Split("%H:%M", t_fmt_ampm, out, depth);
    } else if (piece.conversion == 'r' && depth == 0) {
      Split(t_fmt_ampm, t_fmt_ampm, out, depth + 1);
    } else if (piece.conversion == '%') {
      if (out.empty() || out.back().conversion != 0) out.push_back({});
      out.back().text += '%';
    } else {
      out.push_back(piece);
    }
  }
}

bool IsHour(char c) {
  return c == 'H' || c == 'I' || c == 'k' || c == 'l';
}

// The index of the field conversion that follows pieces[after], with at most
// one literal piece between; its text goes to between.
std::optional<std::size_t> NextField(const std::vector<Piece>& pieces, std::size_t after,
                                     char conversion, std::string& between) {
  std::size_t next = after + 1;
  std::string text;
  if (next < pieces.size() && pieces[next].conversion == 0) text = pieces[next++].text;
  if (next >= pieces.size() || pieces[next].conversion != conversion) return std::nullopt;
  between = text;
  return next;
}

// The words after the seconds ("秒", "초"); the space before a marker that
// follows is the composition's own.
std::string TextAfter(const std::vector<Piece>& pieces, std::size_t field) {
  if (field + 1 >= pieces.size() || pieces[field + 1].conversion != 0) return "";
  std::string text = pieces[field + 1].text;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

}  // namespace

LongTimeFormat LongTimeFormatFromStrftime(std::string_view t_fmt, std::string_view t_fmt_ampm) {
  std::vector<Piece> pieces;
  Split(t_fmt, t_fmt_ampm, pieces);
  LongTimeFormat format;
  std::optional<std::size_t> hour;
  for (std::size_t i = 0; i < pieces.size() && !hour; ++i) {
    if (IsHour(pieces[i].conversion)) hour = i;
  }
  if (!hour) return format;  // no hour at all: keep the plain defaults
  const Piece& h = pieces[*hour];
  const bool zero_by_default = h.conversion == 'H' || h.conversion == 'I';
  format.leading_zero_hours = h.flag == '0' || (zero_by_default && h.flag != '-' && h.flag != '_');
  std::string between;
  const std::optional<std::size_t> minute = NextField(pieces, *hour, 'M', between);
  if (!minute) return format;
  if (!between.empty()) format.separator = between;
  format.minute_separator = format.separator;
  between.clear();
  const std::optional<std::size_t> second = NextField(pieces, *minute, 'S', between);
  if (!second) return format;
  if (!between.empty()) format.minute_separator = between;
  format.seconds_suffix = TextAfter(pieces, *second);
  return format;
}

}  // namespace orlanvex
