// RecordingPackView: a PackView for tests of the window's pack logic. It
// keeps the table and the commands' states in plain fields and serves the
// folder dialog from one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/core/pack_view.h"

namespace orlanvex::test {

class RecordingPackView : public PackView {
 public:
  void ShowPackMode(bool on) override { pack_mode = on; }
  void ShowPackRows(const std::vector<PackRow>& shown) override { rows = shown; }
  void ShowPackRow(std::size_t row, const PackRow& cells) override {
    rows.at(row) = cells;
    row_changes.emplace_back(row, cells.state_kind);
    if (on_row) on_row(row, cells);
  }
  void EnablePackCommands(bool enabled) override { pack_commands.push_back(enabled); }
  void EnableStop(bool enabled) override { stop.push_back(enabled); }
  std::optional<std::string> AskForFolder(std::string_view, const std::string&) override {
    return next_folder;
  }
  std::optional<std::string> AskForUnitFile(std::string_view, const std::string&) override {
    return next_unit_file;
  }

  std::function<void(std::size_t, const PackRow&)> on_row;  // after each row change

  bool pack_mode = false;
  std::vector<PackRow> rows;
  std::vector<std::pair<std::size_t, PackState>> row_changes;  // every row change, in order
  std::vector<bool> pack_commands, stop;
  std::optional<std::string> next_folder, next_unit_file;
};

}  // namespace orlanvex::test
