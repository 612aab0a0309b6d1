// make_samples: writes the sample animations into the folder it is given, with
// the FLIC writer: a figure seen from eight directions on the purple
// field, in palettes with the quirks real unit files have, and a Civilization
// III unit folder. samples/README.md says what each file shows.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"

namespace orlanvex::samples {

namespace {

constexpr int kWidth = 96, kHeight = 72;

// Palette entries the samples repaint: a body colour stored a second time,
// and two more shadow shades just above black (index 1 is the first).
constexpr std::uint8_t kBodyColour = 9, kBodyColourAgain = 200;
constexpr std::uint8_t kShadow = 1, kShadowDarker = 17, kShadowDarkest = 18;

// The quirks every sample shares: the lower half of the body uses the second
// copy of its colour, and the shadow is dithered over three near-black shades
// that the near-black option lifts to (8, 8, 8).
test::FlicSpec WithPaletteQuirks(test::FlicSpec spec) {
  spec.palette[kBodyColourAgain] = spec.palette[kBodyColour];
  spec.palette[kShadowDarker] = {2, 3, 1};
  spec.palette[kShadowDarkest] = {1, 1, 0};
  for (auto& frame : spec.frames) {
    for (int y = 0; y < spec.height; ++y) {
      for (int x = 0; x < spec.width; ++x) {
        std::uint8_t& pixel = frame[y * spec.width + x];
        if (pixel == kBodyColour && y > spec.height / 2) pixel = kBodyColourAgain;
        if (pixel == kShadow && (x + y) % 3 != 0) {
          pixel = (x + y) % 3 == 1 ? kShadowDarker : kShadowDarkest;
        }
      }
    }
  }
  return spec;
}

// A death animation ends with the figure gone: the last frame of every
// direction holds the purple field alone.
test::FlicSpec WithEmptyLastFrames(test::FlicSpec spec) {
  const std::size_t per_direction = spec.frames.size() / 8;
  for (std::size_t f = per_direction - 1; f < spec.frames.size(); f += per_direction) {
    std::fill(spec.frames[f].begin(), spec.frames[f].end(), 0);
  }
  return spec;
}

void Write(const std::string& folder, const char* name, const test::FlicSpec& spec) {
  const std::string path = folder + name;
  test::WriteFlicFile(path, spec);
  std::printf("%s: %zu frames, %d x %d%s%s\n", path.c_str(), spec.frames.size(), spec.width,
              spec.height, spec.ring_frame ? ", ring frame" : "",
              spec.direction_rings ? ", a ring frame after each direction" : "");
}

// The unit folder: the game's unit INI, whose [Animations] name the files,
// and those files, each as the game has them (its header's fields, a ring
// frame after each direction), centred on the game's 240 x 240 canvas.
struct WarriorClip {
  const char* key;   // the INI key that names it
  const char* file;  // empty: the key stands empty, as units lacking the action have it
  int frames_per_direction;
};

constexpr WarriorClip kWarriorClips[] = {
    {"BLANK", "", 0},
    {"DEFAULT", "WarriorDefault.flc", 4},
    {"WALK", "", 0},
    {"RUN", "WarriorRun.flc", 3},
    {"ATTACK1", "WarriorAttackA.flc", 4},
    {"ATTACK2", "WarriorAttackB.flc", 3},
    {"ATTACK3", "", 0},
    {"DEFEND", "", 0},
    {"DEATH", "WarriorDeath.flc", 4},
    {"DEAD", "", 0},
    {"FORTIFY", "WarriorFortify.flc", 2},
    {"FORTIFYHOLD", "", 0},
    {"FIDGET", "WarriorFidget.flc", 3},
    {"VICTORY", "WarriorVictory.flc", 2},
    {"TURNLEFT", "", 0},
    {"TURNRIGHT", "", 0},
    {"BUILD", "", 0},
    {"ROAD", "", 0},
    {"MINE", "", 0},
    {"IRRIGATE", "", 0},
    {"FORTRESS", "", 0},
    {"CAPTURE", "", 0},
    {"STOP_AT_LAST_FRAME", "", 0},
};

constexpr int kCanvasSide = 240;

test::FlicSpec WarriorFlic(const WarriorClip& clip) {
  test::FlicSpec spec =
      WithPaletteQuirks(Civ3UnitFlic(kWidth, kHeight, 8, clip.frames_per_direction));
  if (std::string(clip.key) == "DEATH") spec = WithEmptyLastFrames(spec);
  spec.civ3->canvas_x = (kCanvasSide - kWidth) / 2;
  spec.civ3->canvas_y = (kCanvasSide - kHeight) / 2;
  return spec;
}

// The other sections repeat the [Animations] keys with other values, as the
// game's INIs do: the animations' pace and their sounds.
std::string WarriorIni() {
  std::string animations, timing, sounds;
  for (const WarriorClip& clip : kWarriorClips) {
    const std::string key = clip.key, file = clip.file;
    animations += key + "=" + file + "\r\n";
    timing += key + "=" + (file.empty() ? "" : "0.500000") + "\r\n";
    const std::string stem = file.substr(0, file.find('.'));
    const std::string sound = file.empty() ? "" : stem + (key == "RUN" ? ".amb" : ".wav");
    sounds += key + "=" + sound + "\r\n";
  }
  return "[Speed]\r\nNormal Speed=225\r\nFast Speed=225\r\n\r\n[Animations]\r\n" + animations +
         "\r\n[Timing]\r\n" + timing + "\r\n[Sound Effects]\r\n" + sounds +
         "\r\n[Version]\r\nVERSION=1\r\n\r\n[Palette]\r\nPALETTE=\r\n";
}

void WriteWarrior(const std::string& folder) {
  const std::string unit = folder + "Warrior" + kPathSeparator;
  ForceDirectories(unit);
  for (const WarriorClip& clip : kWarriorClips) {
    if (clip.file[0] != '\0') Write(unit, clip.file, WarriorFlic(clip));
  }
  WriteWholeFile(unit + "Warrior.ini", WarriorIni());
  std::printf("%sWarrior.ini\n", unit.c_str());
}

}  // namespace

void MakeSamples(std::string folder) {
  if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
  ForceDirectories(folder);
  Write(folder, "walk.flc", WithPaletteQuirks(UnitFlic(kWidth, kHeight, 16, true)));
  Write(folder, "run.flc", WithPaletteQuirks(UnitFlic(kWidth, kHeight, 24)));
  Write(folder, "die1.flc", WithEmptyLastFrames(WithPaletteQuirks(UnitFlic(kWidth, kHeight, 24))));
  WriteWarrior(folder);
}

}  // namespace orlanvex::samples

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_samples FOLDER\n", stderr);
    return 2;
  }
  try {
    orlanvex::samples::MakeSamples(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_samples: %s\n", error.what());
    return 1;
  }
  return 0;
}
