// Whole processes for the benchmarks that time what a user waits for: a
// program started in a folder with its standard output thrown away, its wall
// time, CPU time and peak memory read back; and the median they report.
#pragma once

#include <string>
#include <vector>

namespace orlanvex::test {

struct ProcessFigures {
  double wall = 0;     // seconds on the clock, start to exit
  double cpu = 0;      // seconds of user and system time
  double peak_mb = 0;  // the largest resident size
};

// The figures of many runs of one command, for their medians.
struct ProcessSeries {
  std::vector<double> wall, cpu, peak_mb;
  void Add(const ProcessFigures& f) {
    wall.push_back(f.wall);
    cpu.push_back(f.cpu);
    peak_mb.push_back(f.peak_mb);
  }
};

// Runs argv[0] (a path) in folder and waits for it. Raises when it cannot be
// started or does not exit with status 0.
ProcessFigures RunProcess(const std::vector<std::string>& argv, const std::string& folder);

// The middle value; values must not be empty.
double Median(std::vector<double> values);

}  // namespace orlanvex::test
