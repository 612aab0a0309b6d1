// PackView: how the window draws a unit pack. What a view does with the pack
// table and the pack's commands when the window's logic asks; like FormView
// it decides nothing itself. A view without these controls gives the logic
// no PackView, and the logic then offers no pack. Text is UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlanvex {

// Where a unit stands in the pack's run; its row's state text says it.
enum class PackState { kWaiting, kConverting, kDone, kSlotFailed, kFailed, kNotConverted };

// One row of the pack table, its cells as the view shows them.
struct PackRow {
  std::string name;     // the unit's path under the pack folder
  std::string source;   // its INI's file name, or the file-name rule
  std::string filled;   // how many slots it fills
  std::string state;    // waiting, converting, done, failed ..., bilingual
  std::string sprites;  // the sprites written; empty until the unit is over
  // The full message, for the row's tooltip and its selection: the unit's
  // errors, skipped files and warnings, one a line; empty when there are none.
  std::string message;
  PackState state_kind = PackState::kWaiting;

  bool operator==(const PackRow&) const = default;
};

class PackView {
 public:
  virtual ~PackView() = default;

  // pack: the table in the slot boxes' place, the boxes and their pickers
  // hidden; otherwise the boxes as ever and the table hidden.
  virtual void ShowPackMode(bool pack) = 0;
  // The whole table, row for row, replacing what it held.
  virtual void ShowPackRows(const std::vector<PackRow>& rows) = 0;
  // One row changed; row is its index in the table.
  virtual void ShowPackRow(std::size_t row, const PackRow& cells) = 0;

  // Pack…, Unit… and the export root's button, off during a run.
  virtual void EnablePackCommands(bool enabled) = 0;
  // Stop, on during a run only.
  virtual void EnableStop(bool enabled) = 0;

  // The modal folder dialog titled title, opening in folder (empty: the
  // system's choice). The chosen folder's full path, or nothing when none
  // was confirmed.
  virtual std::optional<std::string> AskForFolder(std::string_view title,
                                                  const std::string& folder) = 0;
  // The modal file-open dialog for a unit's INI file (*.ini), titled title,
  // opening in folder. The chosen file's full path, or nothing.
  virtual std::optional<std::string> AskForUnitFile(std::string_view title,
                                                    const std::string& folder) = 0;
};

}  // namespace orlanvex
