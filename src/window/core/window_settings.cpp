/*
 * Reads and writes the window's settings as "name=value" lines. Reading starts from the defaults
 * and lets each line that holds up replace one of them, so a missing file, an unknown name or a
 * bad value costs no more than that setting. Writing puts out every name again in a fixed order,
 * so unknown lines in an old file are not carried over.
 */
#include "window/core/window_settings.h"

#include <charconv>
#include <string_view>

#include "platform/file_system.h"

namespace orlanvex {

namespace {

// Far more than any setting needs: a longer file is not ours.
constexpr std::size_t kLargestSettings = 65536;
// A window larger than any screen is a hand edit's mistake.
constexpr int kLargestSide = 16384;
// Both the reader and the writer use these names; renaming one makes the value in files already
// written go unread.
constexpr std::string_view kWidth = "width";
constexpr std::string_view kHeight = "height";
constexpr std::string_view kExport = "export";
constexpr std::string_view kRemoveStale = "remove-stale";
// Empty, a civ's number or a PCX file's path, as --civ-colours takes it.
constexpr std::string_view kCivColours = "civ-colours";

std::optional<int> Side(std::string_view text) {
  int value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "800" gives 800, while "800px", an empty text and "20000"
  // give nothing. There is no lower limit here, as ReadWindowSettings passes the size through
  // AtLeastDesignSize at the end.
  if (fault != std::errc() || end != text.data() + text.size() || value > kLargestSide) {
    return std::nullopt;
  }
  return value;
}

// A value that is not accepted leaves the setting as it was, and of two good lines with the same
// name the later one counts. An empty export name is accepted and replaces the default.
void Take(WindowSettings& settings, std::string_view name, std::string_view value) {
  if (name == kWidth) {
    if (const auto side = Side(value)) settings.size.width = *side;
  } else if (name == kHeight) {
    if (const auto side = Side(value)) settings.size.height = *side;
  } else if (name == kExport) {
    settings.export_name = std::string(value);
  } else if (name == kRemoveStale && (value == "0" || value == "1")) {
    settings.remove_stale = value == "1";
  } else if (name == kCivColours && !value.empty()) {
    // The reason for a refusal is dropped: reading has no way to report it, and the colours stay
    // as they were.
    std::string refused;
    if (const auto colours = CivColoursNamed(value, refused)) settings.civ_colours = *colours;
  }
}

}  // namespace

WindowSettings ReadWindowSettings(const SettingsFile& file) {
  WindowSettings settings;
  if (file.path.empty() || !FileExists(file.path)) return settings;
  const WholeFile read = ReadWholeFile(file.path, kLargestSettings);
  if (!read.error.empty()) return settings;
  // A view into read.bytes, so read has to live until the loop is done.
  const std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Lets a file saved with "\r\n" line ends read the same as one with "\n".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Split at the first "=", so a value may hold more of them: "export=a=b" gives the name
    // "export" and the value "a=b".
    if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
      Take(settings, line.substr(0, equals), line.substr(equals + 1));
    }
    // When the last line has no line break, end is text.size(), and this steps past it and ends
    // the loop.
    start = end + 1;
  }
  settings.size = AtLeastDesignSize(settings.size);
  return settings;
}

// As the last folder's file: the base is the user's and never made here.
std::optional<std::string> KeepWindowSettings(const SettingsFile& file,
                                              const WindowSettings& settings) {
  std::string text;
  text += std::string(kWidth) + "=" + std::to_string(settings.size.width) + "\n";
  text += std::string(kHeight) + "=" + std::to_string(settings.size.height) + "\n";
  // A line break would end the value early: the box holds one line anyway.
  std::string export_name = settings.export_name;
  // Works on a copy, so the caller's settings keep their name unchanged.
  std::erase_if(export_name, [](char c) { return c == '\n' || c == '\r'; });
  text += std::string(kExport) + "=" + export_name + "\n";
  text += std::string(kRemoveStale) + "=" + (settings.remove_stale ? "1" : "0") + "\n";
  const CivColours& civ = settings.civ_colours;
  // The number goes before the file when both are set. With neither, the value is empty, which
  // Take passes over, leaving the default.
  text +=
      std::string(kCivColours) + "=" + (civ.number ? std::to_string(*civ.number) : civ.file) + "\n";
  return WriteSettingsFile(file, text);
}

SettingsFile DefaultWindowSettingsFile() {
  return UserSettingsFile("window");
}

std::string SettingsNotKeptLine(const std::string& reason) {
  return "The window's settings are not kept for the next start | Nastavení okna se pro "
         "příští spuštění nepamatuje: " +
         reason;
}

}  // namespace orlanvex
