// SPDX-License-Identifier: Apache-2.0
// Waiting between two tries of a clipboard step: the thread sleeps.
#pragma once

#include <QThread>

#include "output/retry.h"

namespace lintok {

class QtPause final : public Pause {
 public:
  void Wait(int milliseconds) override {
    QThread::msleep(static_cast<unsigned long>(milliseconds > 0 ? milliseconds : 0));
  }
};

}  // namespace lintok
