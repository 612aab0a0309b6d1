/*
 * Turns the command line into a CliOptions value, or into printed text and an exit status.
 * ParseCommandLine describes the options to CLI11 and lets it parse, then runs checks of its own
 * in a fixed order: unknown options, --map values, the files of the slots, repeated options, and
 * last the rules of a pack or of a single run. A check gathers its problems as lines, and the
 * first check with a line ends the parse through UsageError. Slot files are not bound to
 * variables: they are read back from the parsed app and merged with the files named for their
 * slots. The help text is built before parsing, with paths in the form of the running system.
 */
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "cli/option_suggestion.h"
#include "cli/parse_error_words.h"
#include "cli/unit_sheets.h"
#include "convert/joined_text.h"
#include "platform/console_output.h"
#include "platform/file_system.h"
#include "run/slot_file_names.h"
#include "run/slot_mapping.h"
#include "run/unit_folder.h"

namespace orlanvex::cli {

namespace {

// Names the app for CLI11 and heads the usage-error lines. CliHost heads its notices with
// kProgramName, which holds the same text, so a change to one needs the other changed too.
constexpr const char* kProgram = "orlanvex-cli";
constexpr const char* kMoreInformation =
    "Run with --help for more information. | Více informací vypíše --help.";
// Used both to register the option and to look it up again in GivenMoreThanOnce. CLI11 raises on a
// lookup of a name it does not know, so the two must agree.
constexpr const char* kExportOption = "--export";
constexpr std::size_t kHelpColumn = 20;

// The paths the help shows, in the form the system running it writes them.
struct HelpPaths {
  // Ends with its separator, so a folder name follows directly: "./" and "Export" give ./Export.
  std::string here;          // the current folder's prefix
  std::string sep;           // between folders
  std::string absolute_flc;  // a FLIC file given by its full path
  std::string absolute_out;  // an export folder given by its full path
};

// The values are given by position in the order of the HelpPaths fields. All four are strings, so
// reordering the fields would swap them without a compile error.
HelpPaths PathsOfThisSystem() {
  if (kPathSeparator == '\\') return {".\\", "\\", "C:\\Data\\die.flc", "C:\\Sprites"};
  return {"./", "/", "/data/die.flc", "/tmp/sprites"};
}

// The help text is also the man page (cmake/help_to_man.cmake): the
// description becomes DESCRIPTION, the options OPTIONS, and each footer
// paragraph headed "Name:" a section of its own.
std::string Description(const HelpPaths& p) {
  // The slot aliases are spelled out by hand here, while the key mapping in UnitIniSection comes
  // from its table. A change to the aliases of the name rule therefore needs this text changed as
  // well.
  return "orlanvex-cli - convert FLIC unit animations into sprite sets\n"
         "\n"
         "Converts FLIC unit animations (.flc: one animation seen from eight directions on a\n"
         "purple field) into cropped, recoloured 32-bit BMP sprites and the index file liste.txt,\n"
         "as the Orlanvex window does. Each slot takes one FLIC file; its five kept directions\n"
         "become five sprite numbers. Give at least one slot, by its option or by a FILE named\n"
         "for it: the name's letters and digits, letter case aside, end in the slot's name or an\n"
         "alias: walk.flc and ArcherWalk.FLC fill Walk, units" +
         p.sep +
         "Goblin_Attack2.flc Attack 2. Aliases:\n"
         "idle (idle1), attack (attack1), hit (gethit), die, death, death1 (die1), death2 (die2),\n"
         "lie (liedown). A Civilization III unit comes as a folder with an INI whose [Animations]\n"
         "section names the file for each game action: give the INI or the folder, and the INI\n"
         "fills the slots (Unit INIs below); slot options still override it. With --pack DIR\n"
         "every unit folder under DIR is converted, spread over --jobs workers.\n";
}

// The mapping shown is the code's own table, so help, man page and the run
// cannot disagree.
std::string UnitIniSection() {
  std::string text =
      "Unit INIs:\n"
      "  A unit folder holds <Folder>.ini (any letter case), else its only .ini. Only its\n"
      "  [Animations] section counts; each slot takes the file of the first of its keys\n"
      "  that has a value (an empty value: the unit lacks the action):\n";
  // These are the default keys: the footer is built before the parse, so --map values on the same
  // command line do not show in the help.
  for (const std::string& line : SlotMappingLines(DefaultSlotMapping())) {
    text += "    " + line + "\n";
  }
  return text +
         "  With --map SLOT=KEY[,KEY...] a slot takes other keys. Values are paths relative to\n"
         "  the INI's folder, letter case aside, e.g. Anims\\Run.flc or ..\\Shared\\Death.flc; "
         "one\n"
         "  that leaves the pack (or the lone unit's folder) is read with a warning. An\n"
         "  absolute path (C:\\..., \\\\server\\..., /...) or anything but a regular file is\n"
         "  refused, as is a missing file: the unit fails, its INI, key and file named.\n"
         "  A folder whose FLIC files only other units' INIs name (Shared, a unit's Anims)\n"
         "  is no unit of its own; one without an INI keeps the name rule. A FILE that is\n"
         "  a folder holding neither an INI nor FLIC files converts as --pack.\n";
}

// Joins the examples, the INI section and the output, converter and exit status sections. A
// paragraph keeps its heading at the left margin with a colon, because the man page is cut at
// those headings.
std::string Footer(const HelpPaths& p) {
  // Literals that stand side by side are merged by the compiler before any + is applied. A + needs
  // a std::string on one of its sides, and p.here turns the whole chain into one from the start.
  return "Examples:\n"
         "  orlanvex-cli --walk walk.flc\n"
         "      The Walk slot alone: sprites 0_0.bmp ... 4_N.bmp and liste.txt in " +
         p.here + "Export.\n" +
         "  orlanvex-cli --walk walk.flc --run run.flc --die1 die1.flc --export Unit --gif\n"
         "      Three slots into " +
         p.here + "Unit, and walk.gif, run.gif, die1.gif in " + p.here + "Unit_GIF.\n" +
         "  orlanvex-cli units" + p.sep + "goblin" + p.sep + "walk.flc units" + p.sep + "goblin" +
         p.sep + "run.flc --clean\n" +
         "      Files named for their slots; sprites of an earlier run that this one\n"
         "      does not write are removed.\n"
         "  orlanvex-cli --pack units --export Sprites --report report.json\n"
         "      Every unit folder under units into its own folder under Sprites (units" +
         p.sep + "orc" + p.sep +
         "elite to\n"
         "      Sprites" +
         p.sep + "orc" + p.sep +
         "elite), files that fit no slot skipped, a table of the units\n"
         "      at the end and the same as JSON in report.json.\n"
         "  orlanvex-cli --die2 " +
         p.absolute_flc + " --export " + p.absolute_out + " --no-near-black --quiet\n" +
         "      An absolute export folder, colours as they are, no converter output.\n"
         "  orlanvex-cli --export Out units" +
         p.sep + "Archer" + p.sep +
         "Archer.ini --map idle2=VICTORY\n"
         "      The Archer's slots from its INI, its VICTORY file in Idle 2 as well.\n"
         "\n" +
         UnitIniSection() +
         "\n"
         "Output:\n"
         "  SPRITE_FRAME.bmp  one uncompressed 32-bit BMP per kept frame (e.g. 5_0.bmp)\n"
         "  liste.txt         three CRLF lines per sprite: \"5:0\", \"CenterX:W/2\", "
         "\"CenterY:0\"\n"
         "\n"
         "Converter:\n"
         "  The built-in converter reads each FLIC file itself and needs no other\n"
         "  program. By default (auto) a file it cannot read but ffmpeg may, such as a\n"
         "  FLC of 16-bit colour, goes through ffmpeg, with a line saying so; without\n"
         "  ffmpeg that slot fails and says where to put it. With --converter ffmpeg,\n"
         "  ffmpeg turns every FLIC file into a temporary GIF. ffmpeg is looked for\n"
         "  beside orlanvex-cli, then on PATH, never in the current folder. The Orlanvex\n"
         "  window takes the same choice: orlanvex --converter ffmpeg.\n"
         "\n"
         "Exit status:\n"
         "  0        done (with --pack: every unit)\n"
         "  1        a slot failed or gave no sprite, or ffmpeg was not found (with --pack: in "
         "some\n"
         "           unit, or a unit could not be converted)\n"
         "  2        usage error, or a slot's file cannot be read, or a unit's INI cannot give\n"
         "           its slots (nothing is written)\n"
         "  3        an error stopped the run (its text on standard error)\n"
         "  130/143  interrupted (SIGINT/SIGTERM)";
}

// The files are read from the options after parsing, together with the
// files named for their slots, so that a slot given twice either way is
// named plainly rather than by CLI11's count message.
void AddSlotOptions(CLI::App& app) {
  for (const auto& row : kSlots) {
    // The option's name comes from the row's gif_name. CollectSlotSources, FromSlotOption and
    // GivenMoreThanOnce build the same name again to find the option or to report it, so the form
    // must stay the same in all of them.
    const std::string name = "--" + std::string(row.gif_name);
    // The last sprite number is the first plus kSpritesPerSlot minus one: with five sprites to a
    // slot, the slot that starts at 5 shows 5-9.
    const std::string help = std::string(row.slot_caption) + " (sprites " +
                             std::to_string(row.anim_number) + "-" +
                             std::to_string(row.anim_number + kSpritesPerSlot - 1) + "), e.g. " +
                             name + " " + std::string(row.gif_name) + ".flc";
    // TakeLast keeps CLI11 from raising when the option is repeated. results() still holds all the
    // values given, which is how GivenMoreThanOnce comes to see the second one.
    app.add_option(name, help)
        ->type_name("FILE")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }
}

// Binds the options to the caller's variables. CLI11 writes to them during app.parse and the
// callbacks hold options by reference, so these objects must live until the parse has ended; p is
// read only while the help is put together.
void AddRunOptions(CLI::App& app, CliOptions& options, bool& no_near_black,
                   std::vector<std::string>& named_files, std::vector<std::string>& map_values,
                   const HelpPaths& p) {
  // The target is a vector, so the files may be many. They are stored as typed, and
  // CollectSlotSources later sorts them into slots or takes one as the unit path.
  app.add_option("FILE", named_files,
                 "FLIC files named for their slots (letter case aside),\n"
                 "e.g. walk.flc Goblin_Run.FLC fill Walk and Run; or one\n"
                 "unit's INI or folder, e.g. Archer" +
                     p.sep + "Archer.ini or Archer" + p.sep)
      ->type_name("");
  // A repeated --export passes the parse because of TakeLast and is then refused by
  // GivenMoreThanOnce, with both values shown.
  app.add_option(kExportOption, options.export_folder,
                 "export folder, relative to the current folder (default \"Export\");\n"
                 "a unit's INI or folder writes into the folder of the unit's name in it;\n"
                 "GIF copies go to the folder named like it with \"_GIF\" appended,\n"
                 "e.g. --export Unit (" +
                     p.here + "Unit and " + p.here + "Unit_GIF), --export " + p.absolute_out)
      ->type_name("DIR")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_flag("--gif", options.gif_copy,
               "keep a GIF copy of every animation, named by slot,\n"
               "e.g. --walk walk.flc --gif gives Export_GIF" +
                   p.sep + "walk.gif");
  // The flag is negative while CliOptions holds the positive near_black, so it goes into a
  // variable of its own and is turned round after the parse.
  app.add_flag("--no-near-black", no_near_black,
               "leave near-black and near-white colours as they are\n"
               "(by default they become 8,8,8 and 247,247,247),\n"
               "e.g. --walk walk.flc --no-near-black");
  // A CLI11 validator answers with an empty string to accept a value and with the error text to
  // refuse it.
  const CLI::Validator civ_colours(
      [](const std::string& value) {
        std::string error;
        return CivColoursNamed(value, error) ? std::string() : error;
      },
      "");
  app.add_option_function<std::string>(
         "--civ-colours",
         [&options](const std::string& value) {
           // The check attached below runs before this callback, so a value that CivColoursNamed
           // refuses ends the parse before the result is dereferenced. The error string just fills
           // the parameter.
           std::string error;
           options.civ_colours = *CivColoursNamed(value, error);
         },
         "give the sprites the colours of one civilization: palette entries\n"
         "0-63 become those of civ N (0-31), read from Palettes" +
             p.sep +
             "ntpNN.pcx in the\n"
             "folder that holds the unit folders, or of a 256-colour PCX file,\n"
             "e.g. --pack Units --civ-colours 5, --civ-colours ntp05.pcx")
      ->check(civ_colours)
      ->type_name("N|FILE.pcx")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_flag("--quiet", options.quiet,
               "keep the converter's own output out of the log,\n"
               "e.g. --walk walk.flc --quiet");
  app.add_flag("--clean", options.clean,
               "remove the sprites (S_N.bmp) in the export folder that this run\n"
               "does not write, so none ships beside the new liste.txt;\n"
               "without it their count is shown, e.g. --walk walk.flc --clean");
  // The name is not checked here, because the rule depends on whether --pack is given and options
  // may come in any order. PackOutcome and the end of ParseCommandLine apply the rule that fits.
  app.add_option("--sheet", options.sheet_file,
                 "write the sprite sheet of this run as a PNG file: every sprite\n"
                 "written, a row per sprite number, centre points and blank\n"
                 "frames marked, e.g. --walk walk.flc --sheet sheet.png; with\n"
                 "--pack a file name without a folder, ending in .png, and each\n"
                 "unit gets its sheet beside its liste.txt, e.g. --pack units\n"
                 "--sheet sheet.png (" +
                     p.here + "Export" + p.sep + "goblin" + p.sep + "sheet.png)")
      ->type_name("FILE.png")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // The accepted names are the type name, so the check describes nothing in
  // the help; a value that names no converter is said in our words, with the
  // names to use.
  const CLI::Validator converter_name(
      [](const std::string& value) {
        return ConverterNamed(value)
                   ? std::string()
                   : value + " is not a converter; use " + ConverterNames() + " | " + value +
                         " není převodník; použijte " + ConverterNames();
      },
      "");
  // The check refuses unknown names before the callback dereferences the result of ConverterNamed.
  // With Throw, a second --converter is an error raised by CLI11 and worded through
  // ParseErrorLine, unlike a second --export.
  app.add_option_function<std::string>(
         "--converter",
         [&options](const std::string& value) { options.converter = *ConverterNamed(value); },
         "which converter reads the FLIC files: auto (the default), our\n"
         "own FLIC reader, and ffmpeg only for a file it cannot read (another\n"
         "colour depth, a chunk of a type it has never seen) when ffmpeg is\n"
         "found, never for a damaged file;\n"
         "builtin, never ffmpeg; or ffmpeg, the external converter for every\n"
         "file, e.g. --walk walk.flc --converter ffmpeg")
      ->check(converter_name)
      ->type_name(ConverterNames())
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  app.add_option("--pack", options.pack_folder,
                 "convert a unit pack: every folder under DIR (DIR included) that\n"
                 "holds a unit INI or .flc or .fli files is one unit, its slots\n"
                 "from the INI or its files' names; each unit goes to its own\n"
                 "folder under the export folder,\n"
                 "e.g. --pack units (units" +
                     p.sep + "goblin to " + p.here + "Export" + p.sep + "goblin)")
      ->type_name("DIR")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  // expected(1) gives one value to each --map. Without it the vector option would go on taking the
  // arguments behind it, so in "--map idle2=VICTORY walk.flc" the file would be read as a mapping.
  // TakeAll then gathers the values of repeated options in their order.
  app.add_option("--map", map_values,
                 "which INI keys fill a slot, the first with a value winning;\n"
                 "repeatable, e.g. --map idle2=VICTORY --map die2=DEATH, and\n"
                 "--map eat= leaves Eat to slot options (Unit INIs below)")
      ->type_name("SLOT=KEYS")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  // Both ends of the range are accepted: 1 and 1024 pass, 0 and 1025 are usage errors.
  app.add_option("--jobs", options.jobs,
                 "convert N animations at a time (default: the processors it may\n"
                 "use); the files are the same for any N, e.g. --jobs 2")
      ->type_name("N")
      // The check's own text would stand beside N in the help.
      ->check(CLI::Range(1, 1024).description(""))
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  app.add_option("--report", options.report_file,
                 "write the outcome as JSON: each unit's folder, export folder,\n"
                 "slots and files, sprites, warnings and errors,\n"
                 "e.g. --pack units --report report.json")
      ->type_name("FILE")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

// Every long option name, for "did you mean".
std::vector<std::string> KnownOptions(const CLI::App& app) {
  std::vector<std::string> known;
  for (const CLI::Option* option : app.get_options()) {
    // CLI11 keeps long names without their dashes, which are put back so that the names compare
    // with arguments as typed. The positional FILE has no long name and so is not suggested.
    for (const std::string& name : option->get_lnames()) known.push_back("--" + name);
  }
  return known;
}

// Makes one line for each argument that the parse could place nowhere. They are there to read
// because allow_extras makes CLI11 keep them in remaining() instead of raising.
std::vector<std::string> UnknownOptions(const CLI::App& app) {
  std::vector<std::string> lines;
  for (const std::string& argument : app.remaining()) {
    const std::optional<std::string> nearest = NearestOption(argument, KnownOptions(app));
    if (nearest) {
      lines.push_back("unknown option " + argument + "; did you mean " + *nearest +
                      "? | neznámá volba " + argument + "; měli jste na mysli " + *nearest + "?");
    } else {
      lines.push_back("unknown option " + argument + " | neznámá volba " + argument);
    }
  }
  return lines;
}

// An INI (by its name: a missing one is named in the run's words) or a folder.
bool IsUnitPath(const std::string& file) {
  // A folder has to exist to count as a unit. A missing one falls through to the name rule in
  // CollectSlotSources and is treated there like a file path.
  return IsIniFileName(file) || DirectoryExists(file);
}

// Each slot's files from its option and from files named for it; a file
// that names no slot is a usage error of its own.
using SlotSources = std::array<std::vector<std::string>, kSlotCount>;

// Needs a parsed app and empty sources. Fills sources and unit_path and returns the problems
// found, going on after the first so that one run names them all. The two outputs are meant for
// use only when no line comes back.
std::vector<std::string> CollectSlotSources(const CLI::App& app,
                                            const std::vector<std::string>& named_files,
                                            SlotSources& sources, std::string& unit_path) {
  std::vector<std::string> lines;
  for (const auto& row : kSlots) {
    const CLI::Option* option = app.get_option("--" + std::string(row.gif_name));
    // Slots count from 1 and the array from 0, so the files of slot 1 go to sources[0].
    for (const std::string& file : option->results()) sources[row.slot - 1].push_back(file);
  }
  for (const std::string& file : named_files) {
    if (IsUnitPath(file)) {
      // The path just read replaces the one before it, so three units A, B and C give two lines,
      // one naming A and B, the other B and C.
      if (!unit_path.empty()) {
        lines.push_back(unit_path + ", " + file +
                        ": give one unit's INI or folder; for several units, --pack the folder "
                        "that holds them | zadejte INI nebo adresář jedné jednotky; více "
                        "jednotek převede --pack s adresářem, který je obsahuje");
      }
      unit_path = file;
    } else if (const std::optional<int> slot = SlotForFilePath(file)) {
      sources[*slot - 1].push_back(file);
    } else {
      lines.push_back(file + ": its name matches no slot; slot names | název neodpovídá " +
                      "žádnému slotu; názvy slotů: " + KnownSlotNames());
    }
  }
  return lines;
}

// The file came with the slot's own option, not by its name.
bool FromSlotOption(const CLI::App& app, const AnimationSlot& row, const std::string& file) {
  // Compares the text as typed. A file given both by option and by name would match here too, but
  // GivenMoreThanOnce has refused that case before this is called.
  const auto& given = app.get_option("--" + std::string(row.gif_name))->results();
  return std::find(given.begin(), given.end(), file) != given.end();
}

// Works on the merged sources, so it catches an option given twice, two files named for the same
// slot, and one of each: "--walk a.flc walk.flc" puts two files in Walk and is reported with both
// names.
std::vector<std::string> GivenMoreThanOnce(const CLI::App& app, const SlotSources& sources) {
  std::vector<std::string> lines;
  for (const auto& row : kSlots) {
    const std::vector<std::string>& files = sources[row.slot - 1];
    if (files.size() > 1) {
      const std::string option = "--" + std::string(row.gif_name);
      lines.push_back(
          option + " is given more than once; each slot takes one file | volba " + option +
          " je zadána vícekrát; každý slot bere jeden soubor: " + JoinedText(files, ", "));
    }
  }
  // The export folder is not among the slot sources, so its repeats are counted on the option
  // itself.
  const CLI::Option* export_option = app.get_option(kExportOption);
  if (export_option->count() > 1) {
    lines.push_back(std::string(kExportOption) + " is given more than once | volba " +
                    kExportOption +
                    " je zadána vícekrát: " + JoinedText(export_option->results(), ", "));
  }
  return lines;
}

// Writes the lines to standard error at once, each headed by the program's name, then a single
// hint at --help. The outcome holds no options, so the caller has nothing to run and must return
// it as it is.
ParseOutcome UsageError(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += std::string(kProgram) + ": " + line + "\n";
  WriteText(stderr, text + kMoreInformation + "\n");
  return {std::nullopt, kExitUsage};
}

}  // namespace

// Each --map value in turn; a refused one is a usage error of its own.
std::vector<std::string> ApplyMapValues(SlotMapping& mapping,
                                        const std::vector<std::string>& values) {
  // Values are applied in the order given and change mapping in place, even when another one is
  // refused. That does no harm to a run, as ParseCommandLine then returns without the options that
  // hold the mapping.
  std::vector<std::string> lines;
  for (const std::string& value : values) {
    if (const auto problem = ApplyMapOption(mapping, value)) lines.push_back(*problem);
  }
  return lines;
}

// A pack takes every file from its folders.
ParseOutcome PackOutcome(const CliOptions& options, const SlotSources& sources) {
  // Files named for their slots are already merged into sources, so this refuses them beside
  // --pack just like slot options. A unit's INI or folder is kept apart in unit_path and needs its
  // own test.
  if (std::any_of(sources.begin(), sources.end(), [](const auto& f) { return !f.empty(); }) ||
      !options.unit_path.empty()) {
    return UsageError(
        {"--pack takes its files from its folders; give no slot files with it | --pack bere "
         "soubory ze svých adresářů; nezadávejte k němu soubory slotů"});
  }
  if (!options.sheet_file.empty()) {
    if (const auto problem = UnitSheetNameProblem(options.sheet_file)) {
      return UsageError({*problem});
    }
  }
  return {options, kExitDone};
}

// An outcome with options means there is a run to start; one without them means the text is
// already written and just the exit status is left. Checks that read options back from the app
// must stay behind app.parse.
ParseOutcome ParseCommandLine(int argc, char** argv) {
  CliOptions options;
  bool no_near_black = false;
  std::vector<std::string> named_files;
  std::vector<std::string> map_values;
  const HelpPaths paths = PathsOfThisSystem();
  CLI::App app(Description(paths), kProgram);
  app.footer(Footer(paths));
  app.get_formatter()->column_width(kHelpColumn);
  app.allow_extras();  // unknown options are reported below, with a suggestion
  app.set_help_flag("-h,--help", "print this help and exit, e.g. orlanvex-cli --help");
  app.set_version_flag("--version", ORLANVEX_VERSION,
                       "print the version and exit, e.g. orlanvex-cli --version");
  AddSlotOptions(app);
  AddRunOptions(app, options, no_near_black, named_files, map_values, paths);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11's words name the option and the value; ours say the kind of
    // error in both languages before them.
    if (error.get_exit_code() != 0)
      return UsageError({ParseErrorLine(error.get_name(), error.what())});
    // --help and --version also arrive as a ParseError, with exit code 0. CLI11 writes their text
    // into string streams, so that it reaches the console through WriteText like the rest of the
    // output.
    std::ostringstream out, err;  // the help or the version
    app.exit(error, out, err);
    WriteText(stdout, out.str());
    WriteText(stderr, err.str());
    return {std::nullopt, kExitDone};
  }
  // Comes before the checks on files, because the value behind a misspelt slot option may have
  // been taken as a FILE. The user should hear of the option first, not of a file name that fits
  // no slot.
  if (const auto lines = UnknownOptions(app); !lines.empty()) return UsageError(lines);
  if (const auto lines = ApplyMapValues(options.mapping, map_values); !lines.empty()) {
    return UsageError(lines);
  }
  SlotSources sources;
  if (const auto lines = CollectSlotSources(app, named_files, sources, options.unit_path);
      !lines.empty()) {
    return UsageError(lines);
  }
  // After this a slot has at most one file, which the use of front() below relies on.
  if (const auto lines = GivenMoreThanOnce(app, sources); !lines.empty()) return UsageError(lines);
  options.near_black = !no_near_black;
  // Leaves before the test for a missing slot, since a pack is given without slot files. An empty
  // pack_folder counts as no pack.
  if (!options.pack_folder.empty()) return PackOutcome(options, sources);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (sources[i].empty()) continue;
    options.slot_files[i] = sources[i].front();
    // Pairs kSlots[i] with sources[i], which was filled by slot number, so the rows of kSlots must
    // stand in slot order. The recorded source tells a file given by option from one placed by its
    // name.
    options.slot_sources[i] = FromSlotOption(app, kSlots[i], options.slot_files[i].value())
                                  ? SlotSource::kSlotOption
                                  : SlotSource::kNameRule;
  }
  // A unit's INI or folder is enough by itself, as the slots are then filled from it; slot files
  // may still stand beside it.
  if (options.unit_path.empty() &&
      std::none_of(options.slot_files.begin(), options.slot_files.end(),
                   [](const auto& file) { return file.has_value(); })) {
    return UsageError(
        {"no slot given; name at least one FLIC file, e.g. --walk walk.flc | není zadán žádný "
         "slot; uveďte aspoň jeden soubor FLIC, např. --walk walk.flc"});
  }
  if (!options.sheet_file.empty()) {
    if (const auto problem = SheetNameProblem(options.sheet_file)) return UsageError({*problem});
  }
  return {options, kExitDone};
}

}  // namespace orlanvex::cli
