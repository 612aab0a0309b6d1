#include "run/slot_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include "convert/convert_host.h"
#include "convert/run_tool_captured.h"
#include "platform/file_system.h"
#include "platform/processors.h"
#include "run/slot_table.h"

namespace orlanvex {

namespace {

constexpr const char* kStoppedText = "stopped | zastaveno";

// What the workers and the calling thread share.
struct PoolQueue {
  explicit PoolQueue(const std::vector<SlotJob>& list)
      : jobs(list), outcomes(list.size()), logs(list.size()), done(list.size(), false) {}

  const std::vector<SlotJob>& jobs;
  std::atomic<std::size_t> next{0};    // the next job a worker takes
  std::atomic<std::size_t> blocks{0};  // finished direction blocks
  std::mutex mutex;                    // guards outcomes, logs and done
  std::condition_variable finished;
  std::vector<SlotOutcome> outcomes;
  std::vector<std::vector<std::string>> logs;  // each job's log lines so far
  std::vector<bool> done;
  std::size_t head = 0;   // the first job not yet handed to the sink
  std::size_t shown = 0;  // of its log lines, those on_line has had
};

// A worker's ConvertHost: the log goes to the queue, where the calling thread
// shows it as soon as the slot is the first one not yet done; finished blocks
// go into the shared count; the options are the pool's snapshot, there is no
// preview, and the event pump only looks for a stop request.
class WorkerHost : public ConvertHost {
 public:
  WorkerHost(PoolQueue& queue, std::size_t index, SlotOutcome& outcome, const PoolSetup& setup,
             std::stop_token stop)
      : queue_(queue), index_(index), outcome_(outcome), setup_(setup), stop_(std::move(stop)) {}

  void AppendLog(const std::string& text) override {
    {
      const std::lock_guard lock(queue_.mutex);
      queue_.logs[index_].push_back(text);
    }
    queue_.finished.notify_all();
  }
  void SetProgress(int position) override {
    outcome_.last_progress = position;
    ++blocks_counted_;
    queue_.blocks.fetch_add(1);
  }
  bool GifCopyOption() override { return setup_.gif_copy; }
  bool NearBlackOption() override { return setup_.near_black; }
  void ShowSprite(const Surface32& sprite) override {
    if (setup_.keep_last_sprite) outcome_.last_sprite = sprite;
  }
  void BlankPreview() override {}
  void PumpEvents() override {
    if (stop_.stop_requested()) throw RunCancelled(kStoppedText);
  }

  // A slot that failed early counts its blocks all the same, so the count
  // ends at five per slot.
  void CountRemainingBlocks() {
    if (blocks_counted_ < kSpritesPerSlot) {
      queue_.blocks.fetch_add(kSpritesPerSlot - blocks_counted_);
    }
  }

 private:
  PoolQueue& queue_;
  std::size_t index_;
  SlotOutcome& outcome_;
  const PoolSetup& setup_;
  std::stop_token stop_;
  std::size_t blocks_counted_ = 0;
};

void Work(std::stop_token stop, PoolQueue& queue, const PoolSetup& setup,
          const std::string& temp_folder) {
  ConvertSetup convert = setup.convert;
  convert.temp_folder = temp_folder;
  while (!stop.stop_requested()) {
    const std::size_t index = queue.next.fetch_add(1);
    if (index >= queue.jobs.size()) return;
    SlotOutcome outcome;
    WorkerHost host(queue, index, outcome, setup, stop);
    try {
      outcome.result = Convert(queue.jobs[index], host, convert);
    } catch (...) {
      outcome.error = std::current_exception();
    }
    host.CountRemainingBlocks();
    {
      const std::lock_guard lock(queue.mutex);
      queue.outcomes[index] = std::move(outcome);
      queue.done[index] = true;
    }
    queue.finished.notify_all();
  }
}

// Each worker's temp.gif in a folder of its own, so that two converters
// never write one file; gone with everything in it once the pool ends.
// Without a converter to start nothing writes a temporary file.
class WorkerTempFolders {
 public:
  WorkerTempFolders(const ConvertSetup& setup, int count) : base_(setup.temp_folder) {
    if (setup.converter_path.empty()) return;
    for (int k = 0; k < count; ++k) {
      const std::string folder = base_ + "worker" + std::to_string(k);
      ForceDirectories(folder);
      folders_.push_back(folder);
    }
  }
  ~WorkerTempFolders() {
    for (const std::string& folder : folders_) {
      std::error_code ec;
      std::filesystem::remove_all(ToFsPath(folder), ec);
    }
  }
  WorkerTempFolders(const WorkerTempFolders&) = delete;
  WorkerTempFolders& operator=(const WorkerTempFolders&) = delete;

  std::string Folder(int k) const {
    if (folders_.empty()) return base_;
    return folders_.at(k) + kPathSeparator;
  }

 private:
  std::string base_;
  std::vector<std::string> folders_;
};

// The head job's log lines that on_line has not had yet.
std::vector<std::string> FreshLines(PoolQueue& queue) {
  const std::vector<std::string>& log = queue.logs[queue.head];
  std::vector<std::string> fresh(log.begin() + static_cast<std::ptrdiff_t>(queue.shown), log.end());
  queue.shown = log.size();
  return fresh;
}

// Waits for the head job, showing its log lines as they come; the outcome
// holds the lines not shown yet.
SlotOutcome WaitForHead(PoolQueue& queue, const LineSink& on_line, const PoolPump& pump) {
  std::unique_lock lock(queue.mutex);
  while (true) {
    const std::vector<std::string> fresh = FreshLines(queue);
    const bool done = queue.done[queue.head];
    lock.unlock();
    for (const std::string& line : fresh) on_line(queue.head, line);
    pump(queue.head, queue.blocks.load());
    if (done) break;
    lock.lock();
    if (!queue.done[queue.head] && queue.logs[queue.head].size() == queue.shown) {
      queue.finished.wait_for(lock, kPollInterval);
    }
  }
  lock.lock();
  SlotOutcome outcome = std::move(queue.outcomes[queue.head]);
  outcome.log_lines = FreshLines(queue);
  return outcome;
}

// After the workers have stopped: what the head job logged up to its stop
// (its converter's last words before an interrupt) still reaches the log.
void ShowLinesLeft(PoolQueue& queue, const LineSink& on_line) {
  if (queue.head >= queue.jobs.size()) return;
  try {
    for (const std::string& line : FreshLines(queue)) on_line(queue.head, line);
  } catch (...) {
    // The error that stopped the pool is the one to pass on.
  }
}

}  // namespace

int DefaultJobs() {
  return UsableProcessors();
}

void ConvertInPool(const std::vector<SlotJob>& jobs, const PoolSetup& setup,
                   const LineSink& on_line, const OutcomeSink& sink, const PoolPump& pump) {
  if (jobs.empty()) return;
  const int workers = static_cast<int>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(setup.jobs, 1)), jobs.size()));
  PoolQueue queue(jobs);
  const WorkerTempFolders temp(setup.convert, workers);
  std::vector<std::jthread> threads;
  for (int k = 0; k < workers; ++k) {
    threads.emplace_back(Work, std::ref(queue), std::cref(setup), temp.Folder(k));
  }
  try {
    for (; queue.head < jobs.size(); ++queue.head, queue.shown = 0) {
      sink(queue.head, WaitForHead(queue, on_line, pump));
    }
  } catch (...) {
    // Every worker asked to stop before any is waited for; each stops its
    // converter and is joined as the list is cleared.
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();
    ShowLinesLeft(queue, on_line);
    throw;
  }
}

}  // namespace orlanvex
