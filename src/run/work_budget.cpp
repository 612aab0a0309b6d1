#include "run/work_budget.h"

#include <algorithm>

namespace orlanvex {

WorkBudget::WorkBudget(int threads)
    : threads_(std::clamp(threads, 1, kMostThreads)), free_(threads_) {}

WorkBudget::Turn& WorkBudget::Turn::operator=(Turn&& other) noexcept {
  if (this != &other) {
    Release();
    budget_ = other.budget_;
    other.budget_ = nullptr;
  }
  return *this;
}

void WorkBudget::Turn::Release() {
  if (budget_ != nullptr) budget_->free_.release();
  budget_ = nullptr;
}

WorkBudget::Turn WorkBudget::Take() {
  free_.acquire();
  return Turn(this);
}

WorkBudget::Turn WorkBudget::TryTake() {
  return free_.try_acquire() ? Turn(this) : Turn();
}

}  // namespace orlanvex
