// RecordingHost: a ConvertHost for tests. It records every call in order,
// gives a preview sink that records the sprites, and lets a test act inside
// the event pump (raise).
// RecordingRunHost: the same for a whole run's RunHost.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "convert/convert_host.h"
#include "convert/slot_job.h"
#include "run/run_host.h"

namespace orlanvex::test {

class RecordingHost : public ConvertHost {
 public:
  std::function<void()> on_pump;  // called inside every PumpEvents

  // What the host was told.
  std::vector<std::string> calls;  // one line per call, e.g. "BlockDone", "AppendLog ..."
  std::vector<std::string> log;    // AppendLog texts in order
  int blocks = 0;                  // BlockDone calls
  int pumps = 0;
  std::vector<Surface32> shown;  // every sprite the preview sink was handed, in order
  // Of each, the indices it came with seen through their colours; an empty
  // surface for one that came without.
  std::vector<Surface32> shown_from_indices;

  // For a setup's preview: records each sprite in shown and calls as
  // "Preview WxH".
  std::function<void(const Surface32&, const SpriteIndices*)> Preview();

  void AppendLog(const std::string& text) override;
  void BlockDone() override;
  void PumpEvents() override;
};

// Whether some line of log holds part.
bool LogHolds(const std::vector<std::string>& log, const std::string& part);

class RecordingRunHost : public RunHost {
 public:
  std::function<void()> on_pump;  // called inside every PumpEvents

  // One line per call but the pump's, e.g. "UnitReached 0", "SlotReached 0 2",
  // "SlotDone 0 2", "UnitDone 0", "AppendLog ...".
  std::vector<std::string> calls;
  std::vector<std::string> log;        // AppendLog texts in order
  std::vector<SlotShown> shown;        // each SlotDone's
  std::vector<UnitReport> units_done;  // each UnitDone's report
  std::size_t last_blocks_done = 0, last_blocks_total = 0;
  std::vector<std::size_t> blocks_shown;  // each ShowProgress's blocks_done
  int pumps = 0;

  void AppendLog(const std::string& text) override;
  void UnitReached(std::size_t unit, const UnitReport& report) override;
  void SlotReached(std::size_t unit, int slot) override;
  void SlotDone(std::size_t unit, const SlotReport& slot, const SlotShown& shown) override;
  void UnitDone(std::size_t unit, const UnitReport& report) override;
  void ShowProgress(std::size_t blocks_done, std::size_t blocks_total,
                    const std::string& unit) override;
  void PumpEvents() override;
};

}  // namespace orlanvex::test
