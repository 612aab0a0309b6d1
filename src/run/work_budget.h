// WorkBudget: --jobs as the run's threads of work in all. Every thread that
// converts, moves a unit's files into place or draws a sheet holds one of
// the budget's turns while it works, so that however the work is split
// between the pool's workers, the calling thread and a sheet's helpers, no
// more than the budget's threads work at once; a thread that only waits or
// hands news on holds none.
#pragma once

#include <semaphore>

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

  // Waits for a turn.
  Turn Take();
  // A turn when one is free now, else one not held: for a helper that is
  // worth starting only beside the others.
  Turn TryTake();

 private:
  static constexpr int kMostThreads = 4096;
  int threads_;
  std::counting_semaphore<kMostThreads> free_;
};

}  // namespace orlanvex
