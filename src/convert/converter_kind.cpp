/*
 * One table serves both the lookup and the list of names, so a new entry is accepted and listed
 * alike, in table order.
 */
#include "convert/converter_kind.h"

#include <array>
#include <utility>

#include "convert/joined_text.h"

namespace orlanvex {

namespace {

// The entry count is part of the type and must grow with the table.
constexpr std::array<std::pair<ConverterKind, std::string_view>, 3> kNames{{
    {ConverterKind::kAuto, "auto"},
    {ConverterKind::kBuiltin, "builtin"},
    {ConverterKind::kFfmpeg, "ffmpeg"},
}};

}  // namespace

std::optional<ConverterKind> ConverterNamed(std::string_view name) {
  for (const auto& [kind, each] : kNames) {
    if (each == name) return kind;
  }
  return std::nullopt;
}

std::string ConverterNames() {
  return JoinedText(kNames, "|", [](const auto& entry) { return entry.second; });
}

}  // namespace orlanvex
