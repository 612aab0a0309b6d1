// WorkBudget: --jobs as the run's threads of work in all. Every thread that
// converts, moves a unit's files into place or draws a sheet holds one of
// the budget's turns while it works, so that however the work is split
// between the pool's workers, the calling thread and a sheet's helpers, no
// more than the budget's threads work at once; a thread that only waits or
// hands news on holds none. Turns are given in the order asked for: a
// worker that gives its turn back and asks again at once comes after the
// calling thread that was waiting, which would otherwise wait while the
// workers pile up results for it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace orlanvex {

class WorkBudget {
 public:
  // threads: at least 1.
  explicit WorkBudget(int threads);

  int Threads() const { return threads_; }

  // One thread's turn, given back when it goes.
  class Turn {
   public:
    Turn() = default;
    Turn(Turn&& other) noexcept : budget_(other.budget_) { other.budget_ = nullptr; }
    Turn& operator=(Turn&& other) noexcept;
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() { Release(); }

    bool Held() const { return budget_ != nullptr; }

   private:
    friend class WorkBudget;
    explicit Turn(WorkBudget* budget) : budget_(budget) {}
    void Release();
    WorkBudget* budget_ = nullptr;
  };

  // Waits for a turn, after those who asked before.
  Turn Take();
  // A turn when one is free now and no one waits, else one not held: for a
  // helper that is worth starting only beside the others.
  Turn TryTake();

 private:
  void GiveBack();

  const int threads_;
  std::mutex mutex_;  // guards what follows
  std::condition_variable changed_;
  int free_;
  std::uint64_t next_ticket_ = 0;  // the next asker's place in the queue
  std::uint64_t serving_ = 0;      // the place whose turn comes next
};

}  // namespace orlanvex
