// The ordered work queue: results in list order whatever order the workers
// finish in, a stop that takes no more jobs, a wait ended by news or by its
// timeout, and a job's error raised to its taker.
#include "run/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace orlanvex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kLongWait = 10s;  // a wait that only news or a result may end

TEST(OrderedWork, TakesResultsInListOrderWhenWorkersFinishInReverse) {
  constexpr int kJobs = 4;
  std::mutex mutex;
  std::condition_variable turn;
  std::vector<std::size_t> finished;  // in the order the jobs finished
  OrderedWork<std::string> work(kJobs);
  // One worker a job, each job waiting for the ones after it to finish.
  work.Start(kJobs, [&](int) {
    return [&](std::size_t index, std::stop_token) {
      std::unique_lock lock(mutex);
      turn.wait(lock, [&] { return finished.size() == kJobs - 1 - index; });
      finished.push_back(index);
      turn.notify_all();
      return "job " + std::to_string(index);
    };
  });
  for (std::size_t i = 0; i < kJobs; ++i) EXPECT_EQ(work.Take(), "job " + std::to_string(i));
  EXPECT_EQ(finished, (std::vector<std::size_t>{3, 2, 1, 0}));
}

// A worker starts no job as far past the next result to take as the queue's
// reach: while the first job waits, the second worker waits too, and every
// job starts within reach of the results the caller has asked for.
TEST(OrderedWork, NoWorkerStartsAJobBeyondItsReachOfTheNextResult) {
  constexpr std::size_t kJobs = 6, kAhead = 1;
  std::atomic<std::size_t> asked{0};  // results the caller has asked for
  std::atomic<bool> open{false}, beyond{false};
  OrderedWork<std::size_t> work(kJobs, kAhead);
  work.Start(2, [&](int) {
    return [&](std::size_t index, std::stop_token) {
      if (index >= asked + kAhead) beyond = true;
      while (index == 0 && !open) std::this_thread::yield();
      return index;
    };
  });
  // Long enough for the second worker to have started the second job, were
  // it free to.
  for (int spin = 0; spin < 100000 && !beyond; ++spin) std::this_thread::yield();
  EXPECT_FALSE(beyond) << "a job began while the first waited";
  open = true;
  for (std::size_t i = 0; i < kJobs; ++i) {
    ++asked;
    EXPECT_EQ(work.Take(), i);
  }
  EXPECT_FALSE(beyond);
}

TEST(OrderedWork, AStopTakesNoMoreJobsAndReachesTheJobUnderWay) {
  std::atomic<int> begun = 0;
  std::promise<void> started;
  {
    OrderedWork<int> work(5);
    work.Start(1, [&](int) {
      return [&](std::size_t index, std::stop_token stop) {
        if (begun++ == 0) started.set_value();
        while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
        return static_cast<int>(index) + 7;
      };
    });
    started.get_future().wait();
    work.Stop();
    EXPECT_EQ(work.Take(), 7);
  }
  EXPECT_EQ(begun, 1);
}

TEST(OrderedWork, AWaitEndsOnNewsOnItsTimeoutOrOnTheResult) {
  std::promise<void> told, release;
  std::shared_future<void> released = release.get_future().share();
  OrderedWork<int> work(1);
  work.Start(1, [&](int) {
    return [&](std::size_t, std::stop_token) {
      work.Wake();
      told.set_value();
      released.wait();
      return 42;
    };
  });
  // News given before the wait began is not missed.
  told.get_future().wait();
  auto start = Clock::now();
  EXPECT_FALSE(work.Await(kLongWait));
  EXPECT_LT(Clock::now() - start, kLongWait / 2);
  // None since: the wait runs to its timeout.
  start = Clock::now();
  EXPECT_FALSE(work.Await(100ms));
  EXPECT_GE(Clock::now() - start, 90ms);
  // News while waiting.
  start = Clock::now();
  std::jthread teller([&work] {
    std::this_thread::sleep_for(50ms);
    work.Wake();
  });
  EXPECT_FALSE(work.Await(kLongWait));
  EXPECT_LT(Clock::now() - start, kLongWait / 2);
  release.set_value();
  EXPECT_TRUE(work.Await(kLongWait));
  EXPECT_EQ(work.Take(), 42);
}

TEST(OrderedWork, WhatAJobOrItsWorkerRaisesReachesTheTaker) {
  struct Case {
    bool worker_raises;  // else the second job raises
    std::size_t failing;
  };
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    OrderedWork<std::size_t> work(3);
    work.Start(1, [c](int) {
      if (c.worker_raises) throw std::runtime_error("no worker");
      return [](std::size_t index, std::stop_token) -> std::size_t {
        if (index == 1) throw std::runtime_error("job 1 failed");
        return index;
      };
    });
    for (std::size_t i = 0; i < c.failing; ++i) EXPECT_EQ(work.Take(), i);
    try {
      work.Take();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.worker_raises ? "no worker" : "job 1 failed");
    }
  }
}

}  // namespace
}  // namespace orlanvex
