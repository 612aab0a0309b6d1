// SheetReadAhead: the sprite files of a run read back while the run goes on.
// A slot's files are read on a thread of their own as soon as the slot is
// written, while later slots convert, and kept in palette indices, so that
// the sheet drawn after the run finds its sprites read and its palette made.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "image/colour_table.h"
#include "image/surface8.h"

namespace orlanvex {

// What was read ahead.
struct SheetSprites {
  // By the path they were read from, as indices into colours' palette.
  std::map<std::string, Surface8> pictures;
  // Of every picture read ahead, in the order read; unusable, and no
  // pictures kept, once they had too many.
  ColourTable colours;
};

class SheetReadAhead {
 public:
  SheetReadAhead();
  ~SheetReadAhead();  // stops the reading where it is
  SheetReadAhead(const SheetReadAhead&) = delete;
  SheetReadAhead& operator=(const SheetReadAhead&) = delete;

  // Reads these files of written_folder, after those asked for before, and
  // keeps each by its path in export_dir, where it will be once the run is
  // over. A file that cannot be read is left out: reading it again after
  // the run reports why.
  void Read(const std::string& written_folder, const std::string& export_dir,
            const std::vector<std::string>& names);

  // Waits for every file asked for, and gives them; after the last Read.
  SheetSprites Take();

 private:
  void ReadQueued(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  struct Queued {
    std::string read_from, kept_as;
  };
  std::deque<Queued> queue_;  // files not yet read
  bool reading_ = false;      // the worker holds a path taken from the queue
  SheetSprites read_;         // its colours the worker's alone until taken
  std::jthread worker_;       // last: stopped and joined before the rest goes
};

}  // namespace orlanvex
