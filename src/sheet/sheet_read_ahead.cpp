#include "sheet/sheet_read_ahead.h"

#include <exception>
#include <optional>
#include <utility>

#include "image/bmp_reader.h"
#include "platform/file_system.h"

namespace orlanvex {

SheetReadAhead::SheetReadAhead()
    : worker_([this](std::stop_token stop) { ReadQueued(std::move(stop)); }) {}

SheetReadAhead::~SheetReadAhead() {
  worker_.request_stop();
  worker_.join();
}

void SheetReadAhead::Read(const std::string& written_folder, const std::string& export_dir,
                          const std::vector<std::string>& names) {
  std::lock_guard lock(mutex_);
  for (const std::string& name : names) {
    queue_.push_back({written_folder + kPathSeparator + name, export_dir + kPathSeparator + name});
  }
  changed_.notify_all();
}

void SheetReadAhead::ReadQueued(std::stop_token stop) {
  for (;;) {
    Queued file;
    {
      std::unique_lock lock(mutex_);
      if (!changed_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
      file = std::move(queue_.front());
      queue_.pop_front();
      reading_ = true;
    }
    // The table is counted outside the lock: Read need not wait for it, and
    // Take waits until this file is done.
    std::optional<Surface8> indexed;
    if (read_.colours.Usable()) {
      try {
        const Surface32 sprite = ReadSpriteFile(file.read_from);
        indexed.emplace(sprite.Width(), sprite.Height());
        if (!read_.colours.AddAndIndex(sprite.Pixels(), indexed->Pixels().data())) indexed.reset();
      } catch (const std::exception&) {
        // left to the reading after the run, which names the file and why
        indexed.reset();
      }
    }
    std::lock_guard lock(mutex_);
    if (indexed) {
      read_.pictures.insert_or_assign(std::move(file.kept_as), std::move(*indexed));
    } else if (!read_.colours.Usable()) {
      read_.pictures.clear();  // the sheet will be read again in full colour
    }
    reading_ = false;
    changed_.notify_all();
  }
}

SheetSprites SheetReadAhead::Take() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && !reading_; });
  return std::exchange(read_, {});
}

}  // namespace orlanvex
