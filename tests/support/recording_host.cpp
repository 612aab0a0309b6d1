/*
 * Test hosts that note what a conversion or a run tells them in public vectors and counters, which
 * a test reads afterwards. The calls vector keeps the order across different kinds of call, while
 * the others hold the values themselves. Both pumps hand control to the test's on_pump, when one
 * is set.
 */
#include "support/recording_host.h"

#include <algorithm>

namespace orlanvex::test {

void RecordingHost::AppendLog(const std::string& text) {
  calls.push_back("AppendLog " + text);
  log.push_back(text);
}

void RecordingHost::BlockDone() {
  calls.push_back("BlockDone");
  ++blocks;
}

std::function<void(const Surface32&, const SpriteIndices*)> RecordingHost::Preview() {
  // The sink holds a pointer to this host, so the host must outlive it.
  return [this](const Surface32& sprite, const SpriteIndices* indices) {
    calls.push_back("Preview " + std::to_string(sprite.Width()) + "x" +
                    std::to_string(sprite.Height()));
    shown.push_back(sprite);
    // Added before the null check, so shown and shown_from_indices stay the same length and entry
    // i of both belongs to the same sprite.
    Surface32& seen = shown_from_indices.emplace_back();
    if (indices == nullptr) return;
    seen.SetSize(indices->indices.Width(), indices->indices.Height());
    std::transform(indices->indices.Pixels().begin(), indices->indices.Pixels().end(),
                   seen.Pixels().begin(),
                   [indices](std::uint8_t index) { return indices->colours[index]; });
  };
}

void RecordingHost::PumpEvents() {
  calls.push_back("PumpEvents");
  ++pumps;
  // Runs after the counting, so the test's function already sees this pump included.
  if (on_pump) on_pump();
}

bool LogHolds(const std::vector<std::string>& log, const std::string& part) {
  // An empty log holds nothing, while an empty part is found in any line.
  return std::any_of(log.begin(), log.end(), [&part](const std::string& line) {
    return line.find(part) != std::string::npos;
  });
}

void RecordingRunHost::AppendLog(const std::string& text) {
  calls.push_back("AppendLog " + text);
  log.push_back(text);
}

void RecordingRunHost::UnitReached(std::size_t unit, const UnitReport&) {
  calls.push_back("UnitReached " + std::to_string(unit));
}

void RecordingRunHost::SlotReached(std::size_t unit, int slot) {
  calls.push_back("SlotReached " + std::to_string(unit) + " " + std::to_string(slot));
}

void RecordingRunHost::SlotDone(std::size_t unit, const SlotReport& slot, const SlotShown& done) {
  calls.push_back("SlotDone " + std::to_string(unit) + " " + std::to_string(slot.filled.slot));
  shown.push_back(done);
}

void RecordingRunHost::UnitDone(std::size_t unit, const UnitReport& report) {
  calls.push_back("UnitDone " + std::to_string(unit));
  units_done.push_back(report);
}

// Leaves no line in calls; the progress is kept only in these fields.
void RecordingRunHost::ShowProgress(std::size_t blocks_done, std::size_t blocks_total,
                                    const std::string&) {
  last_blocks_done = blocks_done;
  blocks_shown.push_back(blocks_done);
  last_blocks_total = blocks_total;
}

void RecordingRunHost::PumpEvents() {
  // Pumps are counted but not listed, so calls does not vary with how often a run pumps.
  ++pumps;
  if (on_pump) on_pump();
}

}  // namespace orlanvex::test
