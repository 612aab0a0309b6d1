#include "mod_files.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"

namespace orlanvex::test {

namespace {

namespace fs = std::filesystem;

// The canvas the figure is drawn on; the cropped sprites are about 60 x 80.
constexpr int kCanvasWidth = 200, kCanvasHeight = 150;
constexpr int kDirections = 8, kFramesPerDirection = 15;

// The INI keys the default mapping reads, each with its file.
constexpr std::array<std::pair<std::string_view, std::string_view>, kModSlots> kKeys = {{
    {"WALK", "Walk.flc"},
    {"RUN", "Run.flc"},
    {"DEFAULT", "Default.flc"},
    {"FORTIFY", "Fortify.flc"},
    {"ATTACK1", "AttackA.flc"},
    {"ATTACK2", "AttackB.flc"},
    {"DEATH", "Death.flc"},
    {"FIDGET", "Fidget.flc"},
}};

std::string UnitName(int u) {
  return "Unit" + std::to_string(1000 + u).substr(1);
}

std::string IniText(const std::string& unit) {
  std::string text = "[Speed]\r\nNormal Speed=225\r\n[Animations]\r\nBLANK=\r\n";
  for (const auto& [key, file] : kKeys) {
    text += std::string(key) + "=" + unit + std::string(file) + "\r\n";
  }
  return text + "[Version]\r\nVERSION=1\r\n";
}

}  // namespace

void WriteCiv3Mod(const std::string& folder, int units) {
  fs::create_directories(folder);
  // One file drawn, copied to every slot of every unit.
  const std::string model = folder + "/model.flc";
  WriteFlicFile(model, Civ3UnitFlic(kCanvasWidth, kCanvasHeight, kDirections, kFramesPerDirection));
  for (int u = 0; u < units; ++u) {
    const std::string name = UnitName(u), unit = folder + "/" + name;
    fs::create_directories(unit);
    for (const auto& [key, file] : kKeys)
      fs::copy_file(model, unit + "/" + name + std::string(file));
    WriteWholeFile(unit + "/" + name + ".ini", IniText(name));
  }
  fs::remove(model);
}

}  // namespace orlanvex::test
