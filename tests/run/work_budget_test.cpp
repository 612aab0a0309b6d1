#include "run/work_budget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace orlanvex {
namespace {

// However many threads ask, no more than the budget's hold a turn at once,
// and every one gets its turn in the end.
TEST(WorkBudget, NoMoreThreadsWorkAtOnceThanItHolds) {
  for (const int threads : {1, 2, 3}) {
    WorkBudget budget(threads);
    std::atomic<int> working{0}, most{0}, done{0};
    {
      std::vector<std::jthread> askers;
      for (int k = 0; k < 8; ++k) {
        askers.emplace_back([&] {
          for (int round = 0; round < 200; ++round) {
            const WorkBudget::Turn turn = budget.Take();
            const int now = ++working;
            for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            std::this_thread::yield();
            --working;
          }
          ++done;
        });
      }
    }
    EXPECT_LE(most, threads) << threads << " threads";
    EXPECT_EQ(done, 8) << threads << " threads";
  }
}

// A helper worth starting only beside the others gets no turn while all are
// held, and one as soon as a turn comes back; a turn moved is held once.
TEST(WorkBudget, TryTakeGetsOnlyAFreeTurn) {
  WorkBudget budget(2);
  WorkBudget::Turn first = budget.Take();
  WorkBudget::Turn second = budget.TryTake();
  ASSERT_TRUE(second.Held());
  EXPECT_FALSE(budget.TryTake().Held());
  WorkBudget::Turn moved = std::move(first);
  EXPECT_FALSE(first.Held());
  EXPECT_FALSE(budget.TryTake().Held());
  moved = WorkBudget::Turn();  // given back
  EXPECT_TRUE(budget.TryTake().Held());
  EXPECT_EQ(WorkBudget(0).Threads(), 1);
}

}  // namespace
}  // namespace orlanvex
