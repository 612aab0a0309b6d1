#include "run/slot_pool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include "convert/convert_host.h"
#include "convert/run_tool_captured.h"
#include "platform/file_system.h"
#include "platform/heap_reuse.h"
#include "platform/processors.h"
#include "run/ordered_work.h"
#include "run/slot_table.h"

namespace orlanvex {

namespace {

constexpr const char* kStoppedText = "stopped | zastaveno";
// How many slots a worker may convert past the first one not yet handed to
// the sink: what the workers have done and the calling thread has not yet
// taken (each slot's kept sprites among it) stays bounded by the workers,
// not by the pack, while the calling thread moves a unit into place or draws
// its sheet.
constexpr std::size_t kJobsAheadPerWorker = 4;

// What the workers leave for the calling thread besides the outcomes: each
// job's log lines, shown once it is the first job not yet handed to the
// sink, and the finished direction blocks.
struct PoolNews {
  explicit PoolNews(std::size_t jobs) : logs(jobs) {}

  // Job index's lines that on_line has not had yet, taken.
  std::vector<std::string> Lines(std::size_t index) {
    const std::lock_guard lock(mutex);
    return std::exchange(logs[index], {});
  }

  std::mutex mutex;                            // guards logs
  std::vector<std::vector<std::string>> logs;  // each job's lines not yet shown
  std::atomic<std::size_t> blocks{0};          // finished direction blocks
};

using PoolWork = OrderedWork<SlotOutcome>;

// A worker's ConvertHost for one slot: the log goes to the news, waking the
// calling thread; finished blocks go into the shared count; the event pump
// only looks for a stop request.
class WorkerHost : public ConvertHost {
 public:
  WorkerHost(PoolNews& news, PoolWork& work, std::size_t index, const PoolSetup& setup,
             std::stop_token stop)
      : news_(news), work_(work), index_(index), setup_(setup), stop_(std::move(stop)) {}

  // What converting job left; what raised is its error. A slot that failed
  // early counts its blocks all the same, so the count ends at five per slot.
  SlotOutcome ConvertSlot(const SlotJob& job, ConvertSetup convert) {
    if (setup_.keep_last_sprite || setup_.keep_sprites) {
      convert.preview = [this](const Surface32& sprite, const SpriteIndices* indices) {
        Keep(sprite, indices);
      };
    }
    try {
      outcome_.result = Convert(job, *this, convert);
      if (setup_.after_convert) setup_.after_convert(index_, outcome_.result);
    } catch (...) {
      outcome_.error = std::current_exception();
    }
    if (blocks_counted_ < kSpritesPerSlot) {
      news_.blocks.fetch_add(kSpritesPerSlot - blocks_counted_);
    }
    return std::move(outcome_);
  }

  void AppendLog(const std::string& text) override {
    {
      const std::lock_guard lock(news_.mutex);
      news_.logs[index_].push_back(text);
    }
    work_.Wake();
  }
  void BlockDone() override {
    ++blocks_counted_;
    news_.blocks.fetch_add(1);
  }
  void PumpEvents() override {
    if (stop_.stop_requested()) throw RunCancelled(kStoppedText);
  }

 private:
  // A preview keeps the slot's last sprite; a sheet, every sprite, from its
  // indices where it has them.
  void Keep(const Surface32& sprite, const SpriteIndices* indices) {
    if (setup_.keep_last_sprite) outcome_.last_sprite = sprite;
    if (!setup_.keep_sprites) return;
    if (!outcome_.sprites) outcome_.sprites = std::make_shared<IndexedSprites>();
    if (indices != nullptr) {
      outcome_.sprites->Add(indices->indices, indices->colours);
    } else {
      outcome_.sprites->Add(sprite);
    }
  }

  PoolNews& news_;
  PoolWork& work_;
  std::size_t index_;
  const PoolSetup& setup_;
  std::stop_token stop_;
  SlotOutcome outcome_;
  std::size_t blocks_counted_ = 0;
};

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

// Waits for the head job, showing its log lines as they come and pumping at
// least every poll interval; the outcome holds the lines not shown yet.
SlotOutcome WaitForHead(PoolWork& work, PoolNews& news, std::size_t head, const LineSink& on_line,
                        const PoolPump& pump) {
  for (std::chrono::milliseconds wait{0};; wait = kPollInterval) {
    const bool done = work.Await(wait);
    for (const std::string& line : news.Lines(head)) on_line(head, line);
    pump(head, news.blocks.load());
    if (done) break;
  }
  SlotOutcome outcome = work.Take();
  outcome.log_lines = news.Lines(head);
  return outcome;
}

// After the workers have stopped: what the head job logged up to its stop
// (its converter's last words before an interrupt) still reaches the log.
void ShowLinesLeft(PoolNews& news, std::size_t head, const LineSink& on_line) {
  if (head >= news.logs.size()) return;
  try {
    for (const std::string& line : news.Lines(head)) on_line(head, line);
  } catch (...) {
    // The error that stopped the pool is the one to pass on.
  }
}

}  // namespace

int DefaultJobs() {
  return UsableProcessors();
}

void ConvertInPool(std::size_t job_count, const JobAt& job_at, const PoolSetup& setup,
                   const LineSink& on_line, const OutcomeSink& sink, const PoolPump& pump) {
  if (job_count == 0) return;
  const int workers = static_cast<int>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(setup.jobs, 1)), job_count));
  const WorkerTempFolders temp(setup.convert, workers);
  PoolNews news(job_count);
  PoolWork work(job_count, kJobsAheadPerWorker * static_cast<std::size_t>(workers));
  work.Start(workers, [&](int k) {
    PrepareWorkerHeap();
    ConvertSetup convert = setup.convert;
    convert.temp_folder = temp.Folder(k);
    return [&, convert](std::size_t index, std::stop_token stop) {
      const WorkBudget::Turn turn = setup.budget ? setup.budget->Take() : WorkBudget::Turn();
      return WorkerHost(news, work, index, setup, std::move(stop))
          .ConvertSlot(job_at(index), convert);
    };
  });
  std::size_t head = 0;
  try {
    for (; head < job_count; ++head) sink(head, WaitForHead(work, news, head, on_line, pump));
  } catch (...) {
    // Every worker is asked to stop before any is joined; each stops its
    // converter.
    work.Stop();
    ShowLinesLeft(news, head, on_line);
    throw;
  }
}

}  // namespace orlanvex
