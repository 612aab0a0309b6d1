/*
 * Puts together the help and version texts. The usage, the slot lines and the quoted caption are
 * fetched from the code that owns them, so the help follows when they change, while the paragraphs
 * around them are fixed text to be edited by hand. Each English paragraph has a Czech one after
 * it, and a change to one needs the same change in the other.
 */
#include "window/core/window_help.h"

#include "run/slot_mapping.h"
#include "window/core/form_texts.h"
#include "window/core/window_arguments.h"

namespace orlanvex {

std::string WindowHelpText() {
  std::string text = WindowUsage() + "\n\n";
  text +=
      "Fill the slots with FLIC animations (the \"...\" buttons, a drop on the window, or Unit… "
      "for a Civilization III unit's INI), name the export folder and press Convert. Pack… "
      "converts a folder of units. A unit, given alone or in a pack, goes into its own folder "
      "below the export folder.\n"
      "Naplňte animace soubory FLIC (tlačítka \"...\", přetažením do okna nebo Jednotka… pro INI "
      "jednotky Civilization III), pojmenujte adresář exportu a stiskněte Konvertovat. Balík… "
      "převede adresář jednotek. Jednotka, samotná nebo v balíku, jde do svého adresáře v "
      "adresáři exportu.\n\n";
  text += "A unit's INI keys fill these slots | Klíče INI jednotky plní tyto animace:\n";
  // Lists the default mapping, one indented line for each that SlotMappingLines returns.
  for (const std::string& line : SlotMappingLines(DefaultSlotMapping())) text += "  " + line + "\n";
  // Neighbouring literals join by themselves, but the caption is a constant, so it is made a
  // std::string for + to work on both sides of it.
  text +=
      "\nThe sprites (*.bmp) and liste.txt go into the export folder: a name alone is a folder "
      "beside the program (or in your home folder when the program's folder cannot be written), "
      "a full path is used as it is. \"" +
      std::string(kRemoveStaleCaption) +
      "\" deletes the sprites an earlier run left that the new liste.txt does not list.\n"
      "Sprity (*.bmp) a liste.txt jdou do adresáře exportu: samotný název je adresář vedle "
      "programu (nebo ve vašem domovském adresáři, když do adresáře programu nelze zapisovat), "
      "celá cesta platí tak, jak je.\n\n"
      "F1: this help | tato nápověda";
  return text;
}

std::string WindowVersionText() {
  // ORLANVEX_VERSION is a macro that must be defined when this is compiled, as something a
  // std::string can append.
  return std::string("orlanvex ") + ORLANVEX_VERSION;
}

}  // namespace orlanvex
