// The window's own texts, as both views show them.
#pragma once

#include <iterator>
#include <string>

namespace orlanvex {

inline constexpr char kApplicationTitle[] = "Orlanvex";
// The version joins the name as adjacent string literals, so ORLANVEX_VERSION must be defined as a
// quoted literal when this header is compiled.
inline constexpr char kDesignCaption[] = "Orlanvex " ORLANVEX_VERSION;
// Captions that carry both languages give English first, then Czech, parted by " | ".
inline constexpr char kConvertCaption[] = "Convert | Konvertovat";
inline constexpr char kResetCaption[] = "Reset";
inline constexpr char kPickerCaption[] = "...";
inline constexpr char kExportLabel[] = "Export to directory | Export do adresáře:";
inline constexpr char kDefaultExportName[] = "Export";
inline constexpr char kGifCopyCaption[] =
    "Save animation to Export directory as GIF | Uložit animaci do adresáře exportu jako GIF";
inline constexpr char kNearBlackCaption[] =
    "Remove trasparency pixels from image | Odstranění průhledných bodů z obrázku";
// Lines separated by '\n'.
inline constexpr char kInitialLog[] =
    "Use only animations with purple background color !!!\n"
    "Exported animations are LOW DETAIL\n"
    "\n"
    "Použijte animace s fialovým pozadím !!!\n"
    "Exportované animace jsou LOW DETAIL";
// The pattern is written out in this name too, so a change to kDialogFilterPattern has to be made
// in both.
inline constexpr char kDialogFilterName[] = "FLIC Civilization animation (*.flc)";
inline constexpr char kDialogFilterPattern[] = "*.flc";
// The reason StartRun sets for every run and CloseRequested sets again, so that closing the window
// after Stop reports the closing. EndSingleRun and EndPackRun leave the reason out of the log when
// a close was requested.
inline constexpr char kCancelText[] =
    "The window was closed during the run | Okno bylo zavřeno během převodu";
// Replaces kCancelText as the run's cancel reason once StopClicked is called; it reaches the log
// when the cancelled run ends.
inline constexpr char kStopText[] = "Stopped by the user | Zastaveno uživatelem";
inline constexpr char kPackCaption[] = "Pack… | Balík…";
inline constexpr char kUnitCaption[] = "Unit… | Jednotka…";
inline constexpr char kStopCaption[] = "Stop | Zastavit";
inline constexpr char kPackDialogTitle[] = "Unit pack folder | Adresář balíku jednotek";
inline constexpr char kUnitDialogTitle[] = "Unit INI file | Soubor INI jednotky";
inline constexpr char kUnitDialogFilterName[] = "Civilization III unit (*.ini)";
inline constexpr char kUnitDialogFilterPattern[] = "*.ini";
// The pack table's column headings, in column order.
inline constexpr const char* kPackColumnHeadings[] = {"Unit | Jednotka", "State | Stav",
                                                      "Slots from | Animace z", "Slots | Animace",
                                                      "Sprites | Sprity"};
// PackHeadingClicked takes columns 0 to 4 and ignores any other number.
inline constexpr int kPackColumns = 5;
// Stops the build when a heading is added or removed without changing the count, which would leave
// a column that cannot be sorted or a number with no heading.
static_assert(std::size(kPackColumnHeadings) == kPackColumns);
inline constexpr char kRemoveStaleCaption[] = "Remove stale sprites | Odstranit staré sprity";
inline constexpr char kHelpTitle[] = "Help | Nápověda";
inline constexpr char kUnknownErrorText[] = "Unknown error | Neznámá chyba";

// The processor the program was built for, as Windows names it.
inline constexpr char kProcessorName[] =
#if defined(__x86_64__) || defined(_M_X64)
    "x64";
#elif defined(__aarch64__) || defined(_M_ARM64)
    "arm64";
#elif defined(__i386__) || defined(_M_IX86)
    "x86";
#else
    "unknown";
#endif

// The title bar once the window is created: "Orlanvex 1.3.0 (x64)".
inline std::string WindowTitle() {
  // The first part is made a std::string because two character arrays cannot be joined with +.
  return std::string(kDesignCaption) + " (" + kProcessorName + ")";
}

}  // namespace orlanvex
