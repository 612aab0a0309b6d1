// The worker pool: slots converted on worker threads, at most one animation
// per worker decoded at a time, with every outcome handed back on the calling
// thread in the order of the list. Workers never touch the caller's host:
// each converts through a host of its own that keeps the log lines for the
// caller and checks for a stop request.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "image/indexed_sprites.h"
#include "image/surface32.h"
#include "run/work_budget.h"

namespace orlanvex {

// What converting one slot left for the calling thread.
struct SlotOutcome {
  std::vector<std::string> log_lines;       // the slot's log lines that on_line has not had
  std::optional<Surface32> last_sprite;     // its last sprite, when the setup keeps it
  std::shared_ptr<IndexedSprites> sprites;  // every sprite it made, when the setup keeps them
  ConvertResult result;
  std::exception_ptr error;  // what stopped it, when something raised
};

// Called on the worker that converted job index, still holding its turn,
// with what the conversion made; what it raises is the job's error.
using AfterConvert = std::function<void(std::size_t index, const ConvertResult& result)>;

struct PoolSetup {
  int jobs = 1;  // workers; fewer when there are fewer slots
  // Each worker converts a slot only while it holds one of its turns; none:
  // the workers are the budget.
  WorkBudget* budget = nullptr;
  ConvertSetup convert;           // temp_folder: each worker gets a folder of its own inside it
  bool keep_last_sprite = false;  // for a preview: one sprite a slot, not every sprite
  bool keep_sprites = false;      // for a sheet: every sprite, in palette indices
  AfterConvert after_convert;     // none: nothing more on the worker
};

// The job of a place in the list, made when a worker takes it (so that the
// list need not hold a civ's palette for every slot); called on worker
// threads, so it only reads what stays put for the whole run.
using JobAt = std::function<SlotJob(std::size_t index)>;
// Called on the calling thread with a slot's log lines as they come, but only
// while it is the first slot not yet handed to the sink: the lines of all
// slots together arrive in list order.
using LineSink = std::function<void(std::size_t index, const std::string& line)>;
// Called on the calling thread for each slot, in list order, once it is done.
using OutcomeSink = std::function<void(std::size_t index, SlotOutcome outcome)>;
// Called on the calling thread while it waits for the first job not yet
// handed to the sink (head), at least every poll interval, with the
// direction blocks finished so far (five per slot); may raise.
using PoolPump = std::function<void(std::size_t head, std::size_t blocks_done)>;

// Converts the jobs 0 ... job_count - 1. When on_line, sink or pump raise, every worker is asked to
// stop (an external converter is stopped and reaped), all are joined, their
// temporary folders are removed, and the error passes on.
void ConvertInPool(std::size_t job_count, const JobAt& job_at, const PoolSetup& setup,
                   const LineSink& on_line, const OutcomeSink& sink, const PoolPump& pump);

// The number of workers when none is asked for: the processors this process
// may use, so that a run pinned to two cores starts two workers, not one for
// every core of the machine.
int DefaultJobs();

}  // namespace orlanvex
