// orlanvex-cli's --converter as parsed: auto by default, the three names,
// and a clear usage error for any other value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace orlanvex::cli {
namespace {

// One command line and the converter it must choose. An empty optional marks a row that must be
// refused, so one table serves both outcomes.
struct Row {
  std::vector<std::string> arguments;      // after the program's name
  std::optional<ConverterKind> converter;  // nothing: a usage error
};

// Builds the argument count and array that main would receive. The name goes in before any pointer
// is taken, because inserting moves the strings. The pointers lead into this function's own copy
// of the vector, so they hold only until it returns.
ParseOutcome Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "orlanvex-cli");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // The closing null is not counted: for one argument the count is 2 while argv holds three
  // pointers.
  argv.push_back(nullptr);
  return ParseCommandLine(static_cast<int>(arguments.size()), argv.data());
}

TEST(CliOptions, ConverterChoice) {
  const Row rows[] = {
      {{"walk.flc"}, ConverterKind::kAuto},
      {{"walk.flc", "--converter", "auto"}, ConverterKind::kAuto},
      {{"walk.flc", "--converter", "builtin"}, ConverterKind::kBuiltin},
      {{"--converter=ffmpeg", "walk.flc"}, ConverterKind::kFfmpeg},
      {{"walk.flc", "--converter", "gif"}, std::nullopt},
      {{"walk.flc", "--converter", "Auto"}, std::nullopt},
      {{"walk.flc", "--converter"}, std::nullopt},
  };
  for (const Row& row : rows) {
    const std::string given = testing::PrintToString(row.arguments);
    testing::internal::CaptureStderr();
    const ParseOutcome parsed = Parse(row.arguments);
    const std::string err = testing::internal::GetCapturedStderr();
    // Fatal on purpose: a mismatch ends the test before the branch below reads options that may be
    // empty.
    ASSERT_EQ(parsed.options.has_value(), row.converter.has_value()) << given << err;
    if (row.converter) {
      EXPECT_EQ(parsed.options->converter, *row.converter) << given;
      EXPECT_EQ(err, "") << given;
    } else {
      EXPECT_EQ(parsed.exit_status, kExitUsage) << given;
      EXPECT_NE(err.find("--converter"), std::string::npos) << given << err;
      // A row ending in the bare option has no value to quote, so only the option's name is
      // checked there. For "gif" the message must begin the phrase with "gif is not a converter".
      if (row.arguments.back() != "--converter") {
        EXPECT_NE(err.find(row.arguments.back() + " is not a converter; use auto|builtin|ffmpeg"),
                  std::string::npos)
            << err;
      }
    }
  }
}

}  // namespace
}  // namespace orlanvex::cli
