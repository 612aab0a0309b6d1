// Jobs of a list done on worker threads, taken in list order, while the
// calling thread takes their results back in the same order as each is done.
// The slot pool and the sheet's PNG bands share it: the workers may finish in
// any order, the file and the log must not.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace orlanvex {

template <class Result>
class OrderedWork {
 public:
  // ahead: how far past the next result to take a worker may start a job;
  // 0: any distance. The results done and not yet taken are then at most
  // that many, however slowly the caller takes them.
  explicit OrderedWork(std::size_t jobs, std::size_t ahead = 0) : jobs_(jobs), ahead_(ahead) {}
  ~OrderedWork() { Stop(); }
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;

  // Starts workers threads. make_worker(k) is called on worker k's thread,
  // before its first job, and gives what does a job there:
  // Result(std::size_t index, std::stop_token). Whatever either raises is the
  // job's result, raised again to its taker.
  template <class MakeWorker>
  void Start(int workers, MakeWorker make_worker) {
    for (int k = 0; k < workers; ++k) {
      threads_.emplace_back([this, k, make_worker](std::stop_token stop) {
        std::optional<decltype(make_worker(k))> job;
        for (std::size_t index = 0; NextJob(index);) {
          try {
            if (!job) job.emplace(make_worker(k));
            Put(index, {(*job)(index, stop), nullptr});
          } catch (...) {
            Put(index, {std::nullopt, std::current_exception()});
          }
        }
      });
    }
  }

  // Waits up to timeout for the next result to take, returning early on
  // news; true when the result is there. News given while the caller was not
  // waiting ends the next wait at once, so none is missed.
  bool Await(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [this] { return HeadDone() || news_ != news_seen_; });
    news_seen_ = news_;
    return HeadDone();
  }

  // The next result in list order, once it is done; raises what its job
  // raised. Only for a job a worker has taken or will take.
  Result Take() {
    Done done;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return HeadDone(); });
      const auto head = done_.find(head_++);
      done = std::move(head->second);
      done_.erase(head);
    }
    changed_.notify_all();  // a worker may wait for the head to move on
    if (done.error) std::rethrow_exception(done.error);
    return std::move(*done.result);
  }

  // Wakes the caller's Await with news other than a result; any thread.
  void Wake() {
    {
      const std::lock_guard lock(mutex_);
      ++news_;
    }
    changed_.notify_all();
  }

  // No worker takes another job; every job under way sees its stop token,
  // and once they have ended the workers are joined. Every worker is asked
  // before any is joined, so that none waits for the others' joins to see
  // its stop. Not from a worker.
  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
  }

 private:
  struct Done {
    std::optional<Result> result;
    std::exception_ptr error;
  };

  bool NextJob(std::size_t& index) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopped_ || ahead_ == 0 || next_ < head_ + ahead_; });
    if (stopped_ || next_ >= jobs_) return false;
    index = next_++;
    return true;
  }

  void Put(std::size_t index, Done done) {
    {
      const std::lock_guard lock(mutex_);
      done_[index] = std::move(done);
    }
    changed_.notify_all();
  }

  bool HeadDone() const { return done_.count(head_) != 0; }

  std::mutex mutex_;  // guards everything below but the threads
  std::condition_variable changed_;
  const std::size_t jobs_;
  // Each job's result once done, until taken: with a reach, no more than it
  // at once, however long the list.
  std::map<std::size_t, Done> done_;
  std::size_t next_ = 0;  // the next job a worker takes
  std::size_t head_ = 0;  // the next result to take
  std::size_t news_ = 0, news_seen_ = 0;
  const std::size_t ahead_;
  bool stopped_ = false;
  std::vector<std::jthread> threads_;  // touched by the calling thread only
};

}  // namespace orlanvex
