// SPDX-License-Identifier: Apache-2.0
#include "hotkey/hot_key_event_loop.h"

#include <QSocketNotifier>
#include <QtGlobal>
#include <exception>

namespace lintok {

HotKeyEventLoopHook::HotKeyEventLoopHook(HotKeyGrab& grab) : grab_(grab) {
  const int fd = grab_.FileDescriptor();
  if (fd < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { OnPresses(); });
}

HotKeyEventLoopHook::~HotKeyEventLoopHook() = default;

void HotKeyEventLoopHook::OnPresses() {
  // The callback may run an event loop of its own (a clipboard read does):
  // no second round of presses inside it.
  notifier_->setEnabled(false);
  try {
    grab_.ProcessPendingEvents();
  } catch (const std::exception& error) {
    qWarning("hot key handler failed: %s", error.what());
  } catch (...) {
    qWarning("hot key handler failed");
  }
  notifier_->setEnabled(true);
}

}  // namespace lintok
