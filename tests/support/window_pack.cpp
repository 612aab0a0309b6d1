/*
 * Writes small generated animations into one folder per unit and cuts logs down to their last
 * lines. WriteMixedPack builds its pack through WritePackFlic, varying names and frame counts to
 * get units that convert, warn or fail.
 */
#include "support/window_pack.h"

#include <filesystem>
#include <sstream>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"

namespace orlanvex::test {

namespace fs = std::filesystem;

void WritePackFlic(const std::string& pack_folder, const std::string& name, int frames, int width,
                   int height) {
  const fs::path path = ToFsPath(pack_folder) / ToFsPath(name);
  // name may carry a folder, as "archer/Archer_Walk.flc" does; a folder that already exists is no
  // error.
  fs::create_directories(path.parent_path());
  WriteFlicFile(FromFsPath(path), UnitFlic(width, height, frames));
}

void WriteMixedPack(const std::string& pack_folder) {
  WritePackFlic(pack_folder, "archer/Archer_Walk.flc", 16);
  WritePackFlic(pack_folder, "archer/Archer_Death.flc", 24);
  WritePackFlic(pack_folder, "archer/Archer_Idle.flc", 20);
  WritePackFlic(pack_folder, "goblin/walk.flc", 8);
  WritePackFlic(pack_folder, "goblin/run.flc", 16);
  WritePackFlic(pack_folder, "orc/walk.flc", 8);
  WritePackFlic(pack_folder, "orc/orc-walk.flc", 8);
  WritePackFlic(pack_folder, "troll/run.flc", 8);
  // Written directly, without making folders: troll is there because run.flc went into it just
  // before.
  WriteWholeFile(FromFsPath(ToFsPath(pack_folder) / "troll" / "walk.flc"), "no FLIC at all");
}

std::vector<std::string> LastLines(const std::string& text, std::size_t count) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // getline splits at LF and leaves the CR, so this makes both kinds of line end compare equal.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // The test keeps end() - count from landing before begin(). With 5 lines and a count of 2, the
  // first 3 go.
  if (lines.size() > count) lines.erase(lines.begin(), lines.end() - static_cast<long>(count));
  return lines;
}

}  // namespace orlanvex::test
