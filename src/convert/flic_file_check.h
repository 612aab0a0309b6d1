// What can be told about a slot's FLIC file without decoding it: whether it
// is cut short, and, when the converter made nothing of it, why, in words
// that name the file. The converter stays the judge of everything else.
#pragma once

#include <optional>
#include <string>

namespace orlanvex {

// True when the file has a FLIC header whose size field is larger than the
// file: a download or copy that stopped part way. Its frames are incomplete,
// so the direction blocks cut from them would be wrong.
bool FlicCutShort(const std::string& flic_path);

// A line naming the file and why nothing can read it at all: it is missing,
// a folder, or cannot be opened. Nothing for a file that can be read.
std::optional<std::string> FlicFileUnreadable(const std::string& flic_path);

// A log line naming the file and why no animation can come from it: a
// folder, an unreadable, empty or too short file, or one cut short. Nothing
// for a missing file or one that merely is no FLIC: the converter says those
// plainly itself.
std::optional<std::string> FlicFileProblem(const std::string& flic_path);

}  // namespace orlanvex
