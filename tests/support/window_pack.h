// The pack the window's tests convert in both views and compare with the
// command line's: unit folders of small unit FLIC files, and the last lines
// of a log to hold against the command line's closing table.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orlanvex::test {

// A unit FLIC file of frames frames at name (folders made) below pack_folder.
void WritePackFlic(const std::string& pack_folder, const std::string& name, int frames,
                   int width = 48, int height = 36);

// archer (three slots, one of 20 frames: a warning), goblin (two slots), orc
// (two files for Walk: it fails before any work) and troll (a walk.flc that
// is no FLIC: a failed slot).
void WriteMixedPack(const std::string& pack_folder);

// The last count lines of text (CR LF or LF), or all of them when it holds fewer.
std::vector<std::string> LastLines(const std::string& text, std::size_t count);

}  // namespace orlanvex::test
