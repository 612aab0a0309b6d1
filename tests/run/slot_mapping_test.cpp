// The INI keys each slot takes, and --map's changes to them.
#include "run/slot_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace orlanvex {
namespace {

using Keys = std::vector<std::string>;

// Slots are numbered from 1 while the keys array starts at 0, so expected[6], ATTACK2 then
// ATTACK3, belongs to slot 7. An empty list means that the slot takes nothing from an INI unless
// --map gives it a key.
TEST(DefaultSlotMapping, TheTable) {
  const SlotMapping mapping = DefaultSlotMapping();
  const Keys expected[kSlotCount] = {{"WALK", "RUN"},
                                     {"RUN"},
                                     {"DEFAULT"},
                                     {},
                                     {"FORTIFY"},
                                     {"ATTACK1"},
                                     {"ATTACK2", "ATTACK3"},
                                     {},
                                     {"DEATH"},
                                     {},
                                     {"FIDGET"},
                                     {},
                                     {}};
  for (int s = 0; s < kSlotCount; ++s) EXPECT_EQ(mapping.keys[s], expected[s]) << s + 1;
}

// The value replaces the slot's whole list and keeps the order given: walk=run,walk turns the
// default WALK, RUN into RUN, WALK. Nothing after the equals sign leaves the slot without keys.
TEST(ApplyMapOption, ChangesOneSlotsKeys) {
  const struct {
    const char* value;
    int slot;
    Keys keys;
  } cases[] = {
      {"idle2=VICTORY", 10, {"VICTORY"}},
      {"die2=death", 13, {"DEATH"}},  // keys in any letter case, spelt as the game does
      {"walk=run,walk", 1, {"RUN", "WALK"}},
      {" attack2 = ATTACK3 , DEFEND ", 7, {"ATTACK3", "DEFEND"}},
      {"eat=", 4, {}},
      {"walk=", 1, {}},
      {"gethit=pauseroad", 8, {"PauseROAD"}},
  };
  for (const auto& c : cases) {
    // ApplyMapOption changes the mapping in place, so each case starts from the defaults; two of
    // the cases set walk.
    SlotMapping mapping = DefaultSlotMapping();
    EXPECT_EQ(ApplyMapOption(mapping, c.value), std::nullopt) << c.value;
    EXPECT_EQ(mapping.keys[c.slot - 1], c.keys) << c.value;
  }
}

TEST(ApplyMapOption, RefusesWhatItCannotRead) {
  const struct {
    const char* value;
    const char* said;
  } cases[] = {
      {"idle2",
       ": give SLOT=KEY[,KEY...], e.g. --map idle2=VICTORY | zadejte SLOT=KLÍČ[,KLÍČ...], např. "
       "--map idle2=VICTORY"},
      // The slot options' names only.
      {"idle=DEFAULT", ": idle is no slot; slots | idle není slot; sloty: walk, run, idle1"},
      {"=RUN", ":  is no slot; slots |  není slot; sloty: walk"},
      {"run=RUNNING",
       ": RUNNING is no key of [Animations]; keys | RUNNING není klíč sekce [Animations]; klíče: "
       "BLANK, DEFAULT"},
      {"run=RUN,",
       ":  is no key of [Animations]; keys |  není klíč"},  // an empty key between commas
  };
  for (const auto& c : cases) {
    SlotMapping mapping = DefaultSlotMapping();
    const std::optional<std::string> problem = ApplyMapOption(mapping, c.value);
    ASSERT_TRUE(problem.has_value()) << c.value;
    // The expected text is a fragment, because the message goes on with the list of valid slots or
    // keys.
    EXPECT_NE(problem->find(c.said), std::string::npos) << *problem;
    // rfind with position 0 matches at the start of the string only, so the message must open with
    // the option as it was typed.
    EXPECT_EQ(problem->rfind(std::string("--map ") + c.value, 0), 0u) << *problem;
    // A refused value changes nothing, not even for "run=RUN,", where a valid key comes before the
    // empty one.
    EXPECT_EQ(mapping.keys, DefaultSlotMapping().keys) << c.value;
  }
}

TEST(SlotMappingLines, OneLinePerSlot) {
  const std::vector<std::string> lines = SlotMappingLines(DefaultSlotMapping());
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kSlotCount));
  // Slot names are padded to ten columns, so the keys line up: "walk" gets six spaces and
  // "attack2" three. A slot without keys shows a dash.
  EXPECT_EQ(lines[0], "walk      WALK, RUN");
  EXPECT_EQ(lines[3], "eat       -");
  EXPECT_EQ(lines[6], "attack2   ATTACK2, ATTACK3");
}

// README shows the same table, each line as --help prints it.
TEST(SlotMappingLines, ReadmeShowsTheTable) {
  const std::string readme = test::ReadFile(std::string(ORLANVEX_TEST_DATA) + "/../../README.md");
  ASSERT_FALSE(readme.empty());
  std::string table;
  for (const std::string& line : SlotMappingLines(DefaultSlotMapping())) {
    table += "   " + line + "\n";
  }
  // The table is searched for as one block, so README needs the same lines in the same order,
  // indented by three spaces. Changing a default key means changing README too.
  EXPECT_NE(readme.find(table), std::string::npos) << table;
}

}  // namespace
}  // namespace orlanvex
