// The window's command line: the converter choice as orlanvex-cli takes it,
// and the files that fill their slots by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/core/window_arguments.h"

namespace orlanvex::test {
namespace {

// One command line and what parsing it must give. The converter field picks the branch: with a
// value, the converter and files are compared and the error must be empty; with nothing, only the
// error text is looked at.
struct Row {
  std::vector<std::string> arguments;
  std::optional<ConverterKind> converter;  // nothing: an error
  // Expected in the order given, with the options and their values taken out; not compared in an
  // error row.
  std::vector<std::string> files;
  // Searched for within the whole message, so a row can quote just its start.
  std::string error_part;
};

TEST(WindowArguments, ConverterChoiceAndFiles) {
  const std::string czech = "C:\\Hry\\Módy\\Příšera útok2.flc";
  // The choice may stand before or after the files and take its value after a space or an equals
  // sign. Values are case-sensitive: "FFmpeg" is refused. After "--", even "--converter" is a
  // file, and so is "-walk.flc" with its single dash, while an unknown double-dash word is an
  // error.
  const Row rows[] = {
      {{}, ConverterKind::kAuto, {}, ""},
      {{"walk.flc", "run.flc", "die1.flc"},
       ConverterKind::kAuto,
       {"walk.flc", "run.flc", "die1.flc"},
       ""},
      {{"--converter", "auto", "walk.flc"}, ConverterKind::kAuto, {"walk.flc"}, ""},
      {{"--converter", "builtin"}, ConverterKind::kBuiltin, {}, ""},
      {{"walk.flc", "--converter", "ffmpeg"}, ConverterKind::kFfmpeg, {"walk.flc"}, ""},
      {{"--converter=ffmpeg", czech}, ConverterKind::kFfmpeg, {czech}, ""},
      {{"--", "--converter"}, ConverterKind::kAuto, {"--converter"}, ""},
      {{"-walk.flc"}, ConverterKind::kAuto, {"-walk.flc"}, ""},
      {{"--converter", "FFmpeg"},
       std::nullopt,
       {},
       "--converter FFmpeg: not a converter; use auto|builtin|ffmpeg"},
      {{"--converter=gif"}, std::nullopt, {}, "--converter gif: not a converter"},
      {{"--converter"}, std::nullopt, {}, "--converter needs a value: auto|builtin|ffmpeg"},
      {{"--convertor", "ffmpeg"}, std::nullopt, {}, "Unknown option --convertor"},
  };
  for (const Row& row : rows) {
    const std::string given = testing::PrintToString(row.arguments);
    const WindowArgumentsParse parsed = ParseWindowArguments(row.arguments);
    // Must be an ASSERT: the checks below dereference parsed.arguments, which is empty when
    // parsing failed.
    ASSERT_EQ(parsed.arguments.has_value(), row.converter.has_value()) << given;
    if (row.converter) {
      EXPECT_EQ(parsed.arguments->converter, *row.converter) << given;
      EXPECT_EQ(parsed.arguments->files, row.files) << given;
      EXPECT_TRUE(parsed.error.empty()) << given;
    } else {
      EXPECT_NE(parsed.error.find(row.error_part), std::string::npos) << given << parsed.error;
      EXPECT_NE(parsed.error.find("orlanvex [--converter auto|builtin|ffmpeg]"), std::string::npos)
          << "the error shows the usage";
    }
  }
}

// --help and --version answer before the window opens, whatever else is
// given; after "--" they are files.
TEST(WindowArguments, HelpAndVersionAnswerFirst) {
  // With --version before --help, the version is expected; the reverse order has no row.
  const std::pair<std::vector<std::string>, WindowAnswer> rows[] = {
      {{}, WindowAnswer::kNone},
      {{"--help"}, WindowAnswer::kHelp},
      {{"-h"}, WindowAnswer::kHelp},
      {{"/?"}, WindowAnswer::kHelp},
      {{"walk.flc", "--version"}, WindowAnswer::kVersion},
      {{"--version", "--help"}, WindowAnswer::kVersion},
      {{"--", "--help"}, WindowAnswer::kNone},
  };
  for (const auto& [arguments, answer] : rows) {
    const WindowArgumentsParse parsed = ParseWindowArguments(arguments);
    // A request for help or the version still counts as a successful parse, not as an error.
    ASSERT_TRUE(parsed.arguments) << testing::PrintToString(arguments);
    EXPECT_EQ(parsed.arguments->answer, answer) << testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace orlanvex::test
