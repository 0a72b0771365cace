// SPDX-License-Identifier: Apache-2.0
#include "output/retry.h"

namespace lintok {

bool Retry(const std::function<bool()>& step, Pause& pause) {
  for (int attempt = 1;; ++attempt) {
    if (step()) return true;
    if (attempt == kStepAttempts) return false;
    pause.Wait(kStepPauseMs);
  }
}

}  // namespace lintok
