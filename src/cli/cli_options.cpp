#include "cli/cli_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

namespace orlanvex::cli {

namespace {

constexpr const char* kDescription =
    "Converts FLIC unit animations (.flc) into cropped, recoloured 32-bit BMP sprites and\n"
    "the index file liste.txt, as the Orlanvex window does. Give at least one slot.\n"
    "Exit status: 0 done, 1 a slot failed or the converter (ffmpeg) is missing,\n"
    "2 usage error, 3 an error stopped the run, 130/143 interrupted.";

void AddSlotOptions(CLI::App& app, CliOptions& options) {
  for (const auto& row : kSlots) {
    const std::string name = "--" + std::string(row.GifName);
    const std::string help = std::string(row.SlotCaption) + " (sprites " +
                             std::to_string(row.AnimNumber) + "-" +
                             std::to_string(row.AnimNumber + kSpritesPerSlot - 1) + ")";
    app.add_option_function<std::string>(
           name,
           [&options, &row](const std::string& file) { options.slot_files[row.slot - 1] = file; },
           help)
        ->type_name("FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  }
}

}  // namespace

ParseOutcome ParseCommandLine(int argc, char** argv) {
  CliOptions options;
  CLI::App app(kDescription, "orlanvex-cli");
  app.set_version_flag("--version", ORLANVEX_VERSION);
  AddSlotOptions(app, options);
  app.add_option("--export", options.export_folder,
                 "export folder, relative to the current folder (default \"Export\"); GIF "
                 "copies go to the folder named like it with \"_GIF\" appended")
      ->type_name("DIR")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  app.add_flag("--gif", options.gif_copy, "keep a GIF copy of every animation");
  bool no_near_black = false;
  app.add_flag("--no-near-black", no_near_black,
               "leave near-black and near-white colours as they are");
  app.add_flag("--quiet", options.quiet, "keep the converter's own output out of the log");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return {std::nullopt, status == 0 ? kExitDone : kExitUsage};
  }
  options.near_black = !no_near_black;
  if (std::none_of(options.slot_files.begin(), options.slot_files.end(),
                   [](const auto& file) { return file.has_value(); })) {
    std::fputs(
        "orlanvex-cli: no slot given; name at least one FLIC file, e.g. --walk walk.flc\n"
        "Run with --help for more information.\n",
        stderr);
    return {std::nullopt, kExitUsage};
  }
  return {options, kExitDone};
}

}  // namespace orlanvex::cli
