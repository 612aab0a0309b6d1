/*
 * Counts free turns and serves blocking askers by ticket number under one mutex; a Turn's release
 * raises the count and wakes them.
 */
#include "run/work_budget.h"

#include <algorithm>

namespace orlanvex {

// With 0 free turns Take would wait forever, so 0 becomes 1.
WorkBudget::WorkBudget(int threads) : threads_(std::max(threads, 1)), free_(threads_) {}

WorkBudget::Turn& WorkBudget::Turn::operator=(Turn&& other) noexcept {
  if (this != &other) {
    Release();
    budget_ = other.budget_;
    other.budget_ = nullptr;
  }
  return *this;
}

void WorkBudget::Turn::Release() {
  if (budget_ != nullptr) budget_->GiveBack();
  budget_ = nullptr;
}

WorkBudget::Turn WorkBudget::Take() {
  std::unique_lock lock(mutex_);
  const std::uint64_t ticket = next_ticket_++;
  changed_.wait(lock, [this, ticket] { return ticket == serving_ && free_ > 0; });
  ++serving_;
  --free_;
  changed_.notify_all();  // the next in line may find a turn free too
  return Turn(this);
}

WorkBudget::Turn WorkBudget::TryTake() {
  const std::lock_guard lock(mutex_);
  // Unequal counters mean a ticket still waits, even if a turn is free.
  if (serving_ != next_ticket_ || free_ == 0) return Turn();
  --free_;
  return Turn(this);
}

void WorkBudget::GiveBack() {
  {
    const std::lock_guard lock(mutex_);
    ++free_;
  }
  // Only the served ticket's waiter can proceed; waking just one could wake another and stall the
  // queue.
  changed_.notify_all();
}

}  // namespace orlanvex
