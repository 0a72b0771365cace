// SPDX-License-Identifier: Apache-2.0
// A step against something outside the program that may fail for a moment
// (another program holding the clipboard): tried again a bounded number of
// times with a pause between, then given up.
#pragma once

#include <functional>

namespace lintok {

class Pause {
 public:
  virtual ~Pause() = default;
  virtual void Wait(int milliseconds) = 0;
};

inline constexpr int kStepAttempts = 10;
inline constexpr int kStepPauseMs = 50;

// True as soon as `step` succeeds; false after kStepAttempts failures.
bool Retry(const std::function<bool()>& step, Pause& pause);

}  // namespace lintok
