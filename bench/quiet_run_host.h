// QuietRunHost: a RunHost that shows nothing, and the unit of a list of
// files, for the benchmarks that time the run itself, not a front end.
#pragma once

#include <string>
#include <vector>

#include "run/run_host.h"
#include "run/unit.h"

namespace orlanvex::test {

class QuietRunHost : public RunHost {
 public:
  void AppendLog(const std::string&) override {}
  void PumpEvents() override {}
};

// files[i] is slot i + 1's file; the unit writes into export_dir.
inline Unit UnitOfFiles(const std::vector<std::string>& files, const std::string& export_dir) {
  Unit unit;
  unit.export_dir = export_dir;
  for (std::size_t i = 0; i < files.size(); ++i) {
    unit.filled.push_back({static_cast<int>(i) + 1, files[i], SlotSource::kGivenFile});
  }
  return unit;
}

}  // namespace orlanvex::test
