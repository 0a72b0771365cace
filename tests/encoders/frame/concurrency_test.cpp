// SPDX-License-Identifier: Apache-2.0
// Bar and text calls from several threads at once give the same results as
// the same calls made one at a time.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "encoder_call.h"

namespace {

using lintok::testing::Call;
using lintok::testing::EntryPoint;

struct Job {
  EntryPoint entry;
  int32_t code;
  std::string data;
  std::string expected;
};

std::vector<Job> Jobs() {
  const char* data[] = {"CODE 39", "abc\\009x", "1234567890",
                        "A40156B", "0425261",   "ab12345cdEFGH6789012ijklMNOPqrst345678UVWXyz0123"};
  std::vector<Job> jobs;
  for (const char* d : data) {
    for (int32_t code = 1; code <= 11; ++code) {
      jobs.push_back({TTFBarA, code, d, {}});
      jobs.push_back({TTFTextA, code, d, {}});
    }
    for (int32_t code = 1; code <= 10; ++code) {
      jobs.push_back({TTFBarB, code, d, {}});
      jobs.push_back({TTFTextB, code, d, {}});
    }
  }
  for (Job& job : jobs) job.expected = Call(job.entry, job.code, job.data);
  return jobs;
}

TEST(Concurrency, TextAndBarCallsOnManyThreadsKeepTheirOwnMode) {
  const std::vector<Job> jobs = Jobs();
  // Bar and text results differ for real data, so a leaked mode would show.
  int differing = 0;
  for (std::size_t i = 0; i + 1 < jobs.size(); i += 2)
    differing += jobs[i].expected != jobs[i + 1].expected;
  ASSERT_GT(differing, 0);

  constexpr int kThreads = 8, kRounds = 300;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        // Each thread walks the jobs from its own offset, so bar and text
        // calls of the same data overlap across threads.
        for (std::size_t k = 0; k < jobs.size(); ++k) {
          const Job& job = jobs[(k + static_cast<std::size_t>(t) * 7) % jobs.size()];
          if (Call(job.entry, job.code, job.data) != job.expected) ++wrong;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
