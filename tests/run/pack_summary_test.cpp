// FailedUnitLines: the units a pack's end names with their reasons, the
// failed ones and those with a failed slot; done and stopped units are left
// to the table.
#include "run/pack_summary.h"

#include "convert/slot_job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orlanvex {
namespace {

UnitReport Unit(const std::string& name, UnitResult result) {
  UnitReport unit;
  unit.unit.name = name;
  unit.result = result;
  return unit;
}

TEST(FailedUnitLines, NameEachFailedUnitWithEveryReason) {
  RunReport report;
  report.units.push_back(Unit("done", UnitResult::kDone));
  UnitReport broken = Unit("broken", UnitResult::kFailed);
  broken.errors = {"broken/a.ini: RUN=x.flc: missing", "second reason"};
  report.units.push_back(broken);
  UnitReport slot = Unit("orc", UnitResult::kSlotFailed);
  SlotReport failed;
  failed.result.status = ConvertStatus::kFailed;
  failed.log = {"orc/walk.flc: damaged", kFileErrorLine};
  slot.converted = {SlotReport{}, failed, failed};  // two slots of one file: one reason
  slot.converted.front().result.status = ConvertStatus::kConverted;
  slot.converted.front().log = {"orc/run.flc: 8 frames"};
  report.units.push_back(slot);
  report.units.push_back(Unit("empty", UnitResult::kSlotFailed));  // a slot without sprites
  report.units.push_back(Unit("stopped", UnitResult::kNotConverted));
  EXPECT_EQ(FailedUnitLines(report),
            (std::vector<std::string>{
                "broken: failed | chyba: broken/a.ini: RUN=x.flc: missing; second reason",
                "orc: failed or empty slot | chybná nebo prázdná animace: orc/walk.flc: damaged",
                "empty: failed or empty slot | chybná nebo prázdná animace"}));
}

}  // namespace
}  // namespace orlanvex
