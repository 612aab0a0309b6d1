// RecordingView: a FormView for tests of the window's logic. It keeps what
// it is told to show in plain fields and serves the file dialog from one.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "window/core/form_logic.h"
#include "window/core/form_view.h"

namespace orlanvex::test {

class RecordingView : public FormView {
 public:
  std::string SlotText(int slot) override { return slots[slot]; }
  void ShowSlotText(int slot, const std::string& text) override { slots[slot] = text; }
  void ShowSlotTooltip(int slot, const std::string& text) override { tooltips[slot] = text; }
  void ShowSlotMark(int slot, SlotMark mark) override { marks.emplace_back(slot, mark); }
  std::string ExportText() override { return export_text; }
  void ShowExportText(const std::string& text) override { export_text = text; }
  bool GifCopyChecked() override { return false; }
  bool NearBlackChecked() override { return true; }
  bool RemoveStaleChecked() override { return remove_stale; }
  void ShowRemoveStale(bool checked) override { remove_stale = checked; }
  void ShowCivChoices(const std::vector<std::string>& items, int selected) override {
    civ_items = items;
    civ_selected = selected;
  }
  int CivChoiceSelected() override { return civ_selected; }
  void EnableCommands(bool enabled) override { commands.push_back(enabled); }
  void AddLogLines(const std::string& lines) override { log.push_back(lines); }
  void ClearLog() override { log.clear(); }
  void ShowProgress(int) override {}
  void ShowProgressError(bool error) override { bar_errors.push_back(error); }
  void PaintSprite(const Surface32& sprite) override { painted.push_back(sprite.Width()); }
  void PaintBlank() override {}
  void HandleWaitingEvents() override {}
  void CallOnWindowThread(std::function<void()> call) override {
    if (on_post) on_post();
    {
      const std::lock_guard lock(calls_mutex_);
      calls_.push_back(std::move(call));
    }
    called_.notify_all();
  }

  // Runs the calls that other threads posted, as the window's thread would,
  // until logic's run has ended.
  // With a deadline, a run that outlives it fails the test and ends its
  // process: a run whose Stop is broken would otherwise hold the test, and
  // the window's destructor after it, until ctest's timeout.
  void WaitForRun(const FormLogic& logic,
                  std::optional<std::chrono::seconds> deadline = std::nullopt) {
    const auto end = std::chrono::steady_clock::now() + deadline.value_or(std::chrono::hours(24));
    while (logic.Running()) {
      std::vector<std::function<void()>> calls;
      {
        std::unique_lock lock(calls_mutex_);
        if (!called_.wait_until(lock, end, [this] { return !calls_.empty(); })) {
          ADD_FAILURE() << "the run outlived its " << deadline->count() << " s";
          std::fflush(stdout);
          std::abort();
        }
        calls.swap(calls_);
      }
      for (const auto& call : calls) call();
    }
  }
  void ShowSpriteSheet(std::shared_ptr<SheetViewer> viewer) override { sheets.push_back(viewer); }
  bool OpenInFileManager(const std::string& folder, const std::string&) override {
    opened.push_back(folder);
    return file_manager_starts;
  }
  std::optional<std::string> AskForFile(std::string_view, const std::string& folder) override {
    asked_in.push_back(folder);
    return next_file;
  }
  std::optional<std::string> AskForPaletteFile(std::string_view title,
                                               const std::string& folder) override {
    palette_asked.emplace_back(title, folder);
    return next_palette;
  }
  void ShowErrorBox(const std::string& text) override { errors.push_back(text); }
  void ShowHelp(const std::string& text) override { helps.push_back(text); }
  void CloseWindow() override { closed = true; }

  std::map<int, std::string> slots, tooltips;
  std::string export_text = "Export";
  std::vector<std::string> log, errors, asked_in, helps;
  std::vector<std::string> opened;  // every folder handed to the file manager
  bool file_manager_starts = true;
  std::vector<bool> bar_errors, commands;
  std::vector<std::pair<int, SlotMark>> marks;  // every mark shown, in order
  std::vector<int> painted;                     // the width of every sprite the preview showed
  std::vector<std::shared_ptr<SheetViewer>> sheets;
  std::optional<std::string> next_file;
  std::vector<std::string> civ_items;
  int civ_selected = -1;
  std::vector<std::pair<std::string, std::string>> palette_asked;  // title, folder
  std::optional<std::string> next_palette;
  bool closed = false;
  bool remove_stale = false;
  // Called on the posting thread as each call is posted: a test's way in
  // between what the run thread does.
  std::function<void()> on_post;

 private:
  std::mutex calls_mutex_;
  std::condition_variable called_;
  std::vector<std::function<void()>> calls_;
};

// Picks each file for its slot through the file dialog, as a user would,
// then presses Convert and waits for the run.
inline void PickAndConvert(FormLogic& logic, RecordingView& view,
                           const std::vector<std::pair<int, std::string>>& files) {
  for (const auto& [slot, file] : files) {
    view.next_file = file;
    logic.PickerClicked(slot);
  }
  logic.ConvertClicked();
  view.WaitForRun(logic);
}

// The log as its lines, one element each, however they were added.
inline std::vector<std::string> LogLinesOf(const RecordingView& view) {
  std::vector<std::string> lines;
  for (const std::string& added : view.log) {
    std::istringstream text(added);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
  }
  return lines;
}

}  // namespace orlanvex::test
