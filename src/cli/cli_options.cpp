#include "cli/cli_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

namespace orlanvex::cli {

namespace {

// The help text is also the man page (cmake/help_to_man.cmake): the
// description becomes DESCRIPTION, the options OPTIONS, and each footer
// paragraph headed "Name:" a section of its own.
constexpr const char* kDescription =
    "orlanvex-cli - convert FLIC unit animations into sprite sets\n"
    "\n"
    "Converts FLIC unit animations (.flc: one animation seen from eight directions on a\n"
    "purple field) into cropped, recoloured 32-bit BMP sprites and the index file liste.txt,\n"
    "as the Orlanvex window does. Each slot takes one FLIC file; its five kept directions\n"
    "become five sprite numbers. Give at least one slot.\n";

constexpr const char* kFooter =
    "Examples:\n"
    "  orlanvex-cli --walk walk.flc\n"
    "      The Walk slot alone: sprites 0_0.bmp ... 4_N.bmp and liste.txt in ./Export.\n"
    "  orlanvex-cli --walk walk.flc --run run.flc --die1 die1.flc --export Unit --gif\n"
    "      Three slots into ./Unit, and walk.gif, run.gif, die1.gif in ./Unit_GIF.\n"
    "  orlanvex-cli --die2 /data/die.flc --export /tmp/sprites --no-near-black --quiet\n"
    "      An absolute export folder, colours as they are, no converter output.\n"
    "\n"
    "Output:\n"
    "  SPRITE_FRAME.bmp  one uncompressed 32-bit BMP per kept frame (e.g. 5_0.bmp)\n"
    "  liste.txt         three CRLF lines per sprite: \"5:0\", \"CenterX:W/2\", \"CenterY:0\"\n"
    "\n"
    "Converter:\n"
    "  ffmpeg turns each FLIC file into a temporary GIF. It is looked for beside\n"
    "  orlanvex-cli, then on PATH, never in the current folder.\n"
    "\n"
    "Exit status:\n"
    "  0        done\n"
    "  1        a slot failed, or ffmpeg was not found\n"
    "  2        usage error\n"
    "  3        an error stopped the run (its text on standard error)\n"
    "  130/143  interrupted (SIGINT/SIGTERM)";

constexpr std::size_t kHelpColumn = 20;

void AddSlotOptions(CLI::App& app, CliOptions& options) {
  for (const auto& row : kSlots) {
    const std::string name = "--" + std::string(row.GifName);
    const std::string help = std::string(row.SlotCaption) + " (sprites " +
                             std::to_string(row.AnimNumber) + "-" +
                             std::to_string(row.AnimNumber + kSpritesPerSlot - 1) + "), e.g. " +
                             name + " " + std::string(row.GifName) + ".flc";
    app.add_option_function<std::string>(
           name,
           [&options, &row](const std::string& file) { options.slot_files[row.Slot - 1] = file; },
           help)
        ->type_name("FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  }
}

}  // namespace

ParseOutcome ParseCommandLine(int argc, char** argv) {
  CliOptions options;
  CLI::App app(kDescription, "orlanvex-cli");
  app.footer(kFooter);
  app.get_formatter()->column_width(kHelpColumn);
  app.set_help_flag("-h,--help", "print this help and exit, e.g. orlanvex-cli --help");
  app.set_version_flag("--version", ORLANVEX_VERSION,
                       "print the version and exit, e.g. orlanvex-cli --version");
  AddSlotOptions(app, options);
  app.add_option("--export", options.export_folder,
                 "export folder, relative to the current folder (default \"Export\");\n"
                 "GIF copies go to the folder named like it with \"_GIF\" appended,\n"
                 "e.g. --export Unit (./Unit and ./Unit_GIF), --export /tmp/sprites")
      ->type_name("DIR")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  app.add_flag("--gif", options.gif_copy,
               "keep a GIF copy of every animation, named by slot,\n"
               "e.g. --walk walk.flc --gif gives Export_GIF/walk.gif");
  bool no_near_black = false;
  app.add_flag("--no-near-black", no_near_black,
               "leave near-black and near-white colours as they are\n"
               "(by default they become 8,8,8 and 247,247,247),\n"
               "e.g. --walk walk.flc --no-near-black");
  app.add_flag("--quiet", options.quiet,
               "keep the converter's own output out of the log,\n"
               "e.g. --walk walk.flc --quiet");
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
