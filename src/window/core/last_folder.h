// LastFolder: the folder the file dialog last picked from, remembered across
// starts in one small file of the user's settings folder.
#pragma once

#include <string>

namespace orlanvex {

class LastFolder {
 public:
  // file: where the folder is kept; empty keeps nothing.
  explicit LastFolder(std::string file) : file_(std::move(file)) {}

  // The folder remembered, or empty when none is or it is gone.
  std::string Get() const;
  // Remembers the folder of chosen_file. A failure to store it costs only
  // the convenience, so it is not reported.
  void RememberFolderOf(const std::string& chosen_file) const;

 private:
  std::string file_;
};

// The file LastFolder keeps in: under XDG_CONFIG_HOME (or ~/.config) on
// Linux, under APPDATA on Windows; empty when neither is known.
std::string DefaultLastFolderFile();

}  // namespace orlanvex
