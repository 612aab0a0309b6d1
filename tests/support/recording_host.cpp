#include "support/recording_host.h"

namespace orlanvex::test {

namespace {

const char* MarkName(SlotMark mark) {
  switch (mark) {
    case SlotMark::kPlain:
      return "Plain";
    case SlotMark::kConverting:
      return "Converting";
    case SlotMark::kPassed:
      return "Passed";
  }
  return "?";
}

}  // namespace

std::optional<std::string> RecordingHost::SlotFile(int slot) {
  calls.push_back("SlotFile " + std::to_string(slot));
  return slot_files.at(slot - 1);
}

void RecordingHost::SetSlotMark(int slot, SlotMark mark) {
  calls.push_back("SetSlotMark " + std::to_string(slot) + " " + MarkName(mark));
  marks.at(slot - 1) = mark;
}

std::string RecordingHost::ExportName() {
  calls.push_back("ExportName");
  return export_name;
}

void RecordingHost::ShowExportFolder(const std::string& folder) {
  calls.push_back("ShowExportFolder " + folder);
}

void RecordingHost::SetCommandsEnabled(bool enabled) {
  calls.push_back(enabled ? "SetCommandsEnabled 1" : "SetCommandsEnabled 0");
  commands_enabled = enabled;
}

void RecordingHost::AppendLog(const std::string& text) {
  calls.push_back("AppendLog " + text);
  log.push_back(text);
}

void RecordingHost::SetProgress(int position) {
  calls.push_back("SetProgress " + std::to_string(position));
  progress.push_back(position);
}

void RecordingHost::SetProgressError() {
  calls.push_back("SetProgressError");
  progress_error = true;
}

bool RecordingHost::GifCopyOption() {
  calls.push_back("GifCopyOption");
  return gif_copy;
}

bool RecordingHost::NearBlackOption() {
  calls.push_back("NearBlackOption");
  return near_black;
}

void RecordingHost::ShowSprite(const Surface32& sprite) {
  calls.push_back("ShowSprite " + std::to_string(sprite.Width()) + "x" +
                  std::to_string(sprite.Height()));
  shown.push_back(sprite);
  preview = sprite;
}

void RecordingHost::BlankPreview() {
  calls.push_back("BlankPreview");
  preview.Clear(kOpaqueBlack);
  ++blanks;
}

void RecordingHost::PumpEvents() {
  calls.push_back("PumpEvents");
  ++pumps;
  if (on_pump) on_pump();
}

void RecordingHost::SlotSpritesWritten(const std::string& export_dir,
                                       const std::vector<std::string>& names) {
  calls.push_back("SlotSpritesWritten " + std::to_string(names.size()));
  sprites_written.push_back({export_dir});
  sprites_written.back().insert(sprites_written.back().end(), names.begin(), names.end());
}

}  // namespace orlanvex::test
