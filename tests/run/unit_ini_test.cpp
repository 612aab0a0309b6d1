// The unit INI reader on the text as modders' editors and the game leave it:
// only [Animations] counts, whatever the other sections repeat.
#include "run/unit_ini.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

// RUN and DEFAULT come again in later sections with other values, which must not replace the first
// ones. Value tells an empty key, which gives an empty string, from an absent one, which gives
// nullopt.
TEST(ParseUnitIni, OnlyTheAnimationsSectionCounts) {
  const UnitIni ini = ParseUnitIni(
      "[Speed]\nNormal Speed=225\n"
      "[Animations]\nDEFAULT=ArcherDefault.flc\nRUN=ArcherRun.flc\nVICTORY=\n"
      "[Timing]\nRUN=0.500000\n[Sound Effects]\nRUN=ArcherRun.amb\nDEFAULT=x.wav\n");
  EXPECT_TRUE(ini.has_animations);
  EXPECT_EQ(ini.Value("RUN"), "ArcherRun.flc");
  EXPECT_EQ(ini.Value("DEFAULT"), "ArcherDefault.flc");
  EXPECT_EQ(ini.Value("VICTORY"), "");  // the unit lacks the action
  EXPECT_EQ(ini.Value("FIDGET"), std::nullopt);
  EXPECT_EQ(ini.Value("Normal Speed"), std::nullopt);
}

// Each text must end up with a.flc for RUN, so one check serves them all. Wrong candidates such as
// commented.flc, junk.flc and first.flc show which rule broke.
TEST(ParseUnitIni, TheQuirksOfRealFiles) {
  const struct {
    const char* label;
    std::string text;
  } cases[] = {
      {"byte order mark", "\xEF\xBB\xBF[Animations]\nRUN=a.flc\n"},
      {"CRLF", "[Animations]\r\nRUN=a.flc\r\n"},
      {"spaces", "  [ Animations ]  \n  RUN \t=  a.flc  \n"},
      {"letter case", "[animations]\nrun=a.flc\n"},
      {"comment", "[Animations]\n; RUN=commented.flc\nRUN=a.flc\n;RUN=b.flc\n"},
      {"time stamp before the section", "11:27 AM 5/10/2002[Animations]\nRUN=a.flc\n"},
      {"keys before any section", "RUN=junk.flc\n[Animations]\nRUN=a.flc\n"},
      {"last duplicate wins", "[Animations]\nRUN=first.flc\nRUN=a.flc\n"},
      {"no line break at the end", "[Animations]\nRUN=a.flc"},
      {"section given twice", "[Animations]\nRUN=x.flc\n[Timing]\nRUN=1\n[ANIMATIONS]\nRUN=a.flc"},
  };
  for (const auto& c : cases) {
    const UnitIni ini = ParseUnitIni(c.text);
    EXPECT_TRUE(ini.has_animations) << c.label;
    // The key is asked for as "Run" and written as RUN or run, so the lookup has to ignore letter
    // case too.
    EXPECT_EQ(ini.Value("Run"), "a.flc") << c.label;
  }
}

// Values as the game's Windows-1252 INIs and Notepad's "Unicode" hold them,
// read as UTF-8; a value that is no text in either is marked.
TEST(ParseUnitIni, AnsiAndUnicodeValuesBecomeUtf8) {
  using namespace std::string_literals;
  // text_run says whether the value that finally counts for RUN is readable text. The UTF-16 case
  // needs the s suffix, which keeps the zero bytes that would otherwise end the string.
  const struct {
    const char* label;
    std::string text;
    std::string run;
    bool text_run;
  } cases[] = {
      {"UTF-8",
       "[Animations]\nRUN=M\xC3\xB3"
       "dy.flc\n",
       "M\xC3\xB3"
       "dy.flc",
       true},
      {"Windows-1252",
       "[Animations]\nRUN=M\xF3"
       "dy.flc\n",
       "M\xC3\xB3"
       "dy.flc",
       true},
      {"UTF-16",
       "\xFF\xFE[\0A\0n\0i\0m\0a\0t\0i\0o\0n\0s\0]\0\r\0\n\0R\0U\0N\0=\0M\0\xF3\0"
       "d\0y\0"s,
       "M\xC3\xB3"
       "dy",
       true},
      {"no text", "[Animations]\nRUN=a\x81.flc\n", "a\xEF\xBF\xBD.flc", false},
      {"no text, then text", "[Animations]\nRUN=a\x81.flc\nRUN=b.flc\n", "b.flc", true},
  };
  for (const auto& c : cases) {
    const UnitIni ini = ParseUnitIni(c.text);
    EXPECT_EQ(ini.Value("RUN"), c.run) << c.label;
    // The mark belongs to the value that wins: when b.flc replaces the unreadable a\x81.flc, RUN
    // must no longer be listed in not_text.
    EXPECT_EQ(ini.not_text.contains("RUN"), !c.text_run) << c.label;
  }
}

// Spaces around the value are trimmed, while those inside it stay. Backslashes are kept as
// written; turning them into a path is not the parser's work.
TEST(ParseUnitIni, ValuesKeepInnerSpacesAndBackslashes) {
  const UnitIni ini = ParseUnitIni(
      "[Animations]\nDEATH= ..\\Otomo no Makuta\\x_Otomo default.flc \nBAD LINE\n=x\n");
  EXPECT_EQ(ini.Value("DEATH"), "..\\Otomo no Makuta\\x_Otomo default.flc");
  EXPECT_EQ(ini.animations.size(), 1u);  // a line without '=' and an empty key are dropped
}

// An unclosed "[Animations" is no section header. The last check shows the opposite case: a header
// without keys still counts, which lets a caller tell a missing section from an empty one.
TEST(ParseUnitIni, NoAnimationsSection) {
  for (const char* text : {"", "RUN=a.flc\n", "[Speed]\nRUN=a.flc\n", "[Animations"}) {
    const UnitIni ini = ParseUnitIni(text);
    EXPECT_FALSE(ini.has_animations) << text;
    EXPECT_TRUE(ini.animations.empty()) << text;
  }
  EXPECT_TRUE(ParseUnitIni("[Animations]\n").has_animations);
}

TEST(ReadUnitIni, ReadsTheFileAndNamesItWhenItCannot) {
  test::TempDir dir;
  const std::string ini = dir.Folder() + "Archer.INI";
  WriteWholeFile(ini, "[Animations]\r\nRUN=ArcherRun.flc\r\n");
  const UnitIniFile read = ReadUnitIni(ini);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.ini.Value("RUN"), "ArcherRun.flc");

  const std::string missing = dir.Folder() + "Missing.ini";
  const UnitIniFile unread = ReadUnitIni(missing);
  // Only the start of the message is fixed: the path as given, then the text in both languages.
  EXPECT_EQ(unread.error.rfind(missing + ": Cannot open file | Nelze otevřít soubor", 0), 0u)
      << unread.error;
  // A folder in place of a file must also give an error that starts with its path.
  EXPECT_EQ(ReadUnitIni(dir.Folder()).error.rfind(dir.Folder(), 0), 0u);
}

}  // namespace
}  // namespace orlanvex
