// SPDX-License-Identifier: Apache-2.0
// Lets a Qt event loop report the hot keys: the grab's presses are handled on
// the thread that creates the hook, whenever its event loop runs.
#pragma once

#include <memory>

#include "hotkey/hot_key_grab.h"

class QSocketNotifier;

namespace lintok {

class HotKeyEventLoopHook {
 public:
  // Does nothing when the grab is not available. The grab must outlive the
  // hook.
  explicit HotKeyEventLoopHook(HotKeyGrab& grab);
  ~HotKeyEventLoopHook();
  HotKeyEventLoopHook(const HotKeyEventLoopHook&) = delete;
  HotKeyEventLoopHook& operator=(const HotKeyEventLoopHook&) = delete;

 private:
  void OnPresses();

  HotKeyGrab& grab_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace lintok
