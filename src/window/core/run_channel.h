// RunChannel: what a run on its own thread has for the window, queued in
// order until the window's thread takes it. The run never touches a control.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace orlanvex {

class RunChannel {
 public:
  using Event = std::function<void()>;

  // Queues event; true when the queue was empty, so that the window's
  // thread is woken once for a burst of events rather than once for each.
  bool Push(Event event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    return events_.size() == 1;
  }

  // Every event queued so far, in order.
  std::vector<Event> TakeAll() {
    const std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Event> events_;
};

}  // namespace orlanvex
