/*
 * Reads a slot's header into the rules its sprites follow: colours, directions, or a reason to
 * refuse the file. A refusal is returned as a ready log line in English and Czech, not thrown, so
 * the caller has to look at it.
 */
#include "convert/sprite_rules.h"

#include "image/flic_reader.h"

namespace orlanvex {

namespace {

// 1 směr, 2-4 směry, 0 and 5 or more směrů.
std::string CzechDirectionCount(std::size_t n) {
  const char* word = n == 1 ? " směr" : (n >= 2 && n <= 4) ? " směry" : " směrů";
  return std::to_string(n) + word;
}

std::string RefusedLine(const std::string& flic_path, std::size_t directions) {
  const std::string count = std::to_string(directions);
  return flic_path + ": its header gives " + count +
         " directions; a unit's animation has 8, or 1 shown from every side | hlavička udává " +
         CzechDirectionCount(directions) +
         "; animace jednotky má 8 směrů, nebo 1 pro všechny strany";
}

}  // namespace

std::string OneDirectionLine(const std::string& flic_path, std::size_t frames) {
  const std::string count = std::to_string(frames);
  // The Czech half puts the number after a fixed noun form, so it needs no singular.
  return flic_path + ": one direction of " + count + (frames == 1 ? " frame" : " frames") +
         ", shown under all five sprite numbers | jeden směr, snímků " + count +
         ", pod všemi pěti čísly spritů";
}

SpriteRules SpriteRulesOf(const std::string& flic_path, std::span<const std::uint8_t> flic_bytes) {
  SpriteRules rules;
  rules.colours = SpriteColoursOf(flic_bytes);
  const std::optional<FlicHeader> header = ReadFlicHeader(flic_bytes);
  // The colours are already set, so a file that gives no directions returns with them and the
  // default eight.
  if (!header || !header->civ3 || !header->civ3->GiveDirections()) return rules;
  const std::size_t directions = header->civ3->directions;
  if (directions == 1) {
    rules.directions = 1;
  } else if (directions != kDirectionBlocks) {
    // directions keeps its default of 8 here; refused alone tells this case apart. A count of 4
    // reads "4 směry".
    rules.refused = RefusedLine(flic_path, directions);
  }
  return rules;
}

}  // namespace orlanvex
