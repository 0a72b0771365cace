// SPDX-License-Identifier: Apache-2.0
// F1: help on what has the focus. In an open menu, the topic of the
// highlighted command; otherwise the topic of the focused control, or, when
// it has none, of its window.
#pragma once

#include <QList>
#include <QObject>
#include <functional>

#include "core/services/help_system.h"

class QMenu;
class QWidget;

namespace lintok {

class HelpKey final : public QObject {
 public:
  explicit HelpKey(HelpSystem& help) : help_(help) {}

  // F1 in `window` asks for help; `window_topic` gives the window's own topic.
  void Watch(QWidget& window, std::function<int()> window_topic);
  // F1 in these menus asks for help on their highlighted command.
  void WatchMenus(const QList<QMenu*>& menus);

  // Shows the help topic of what has the focus now.
  void ShowHelp();
  // The topic ShowHelp shows.
  int FocusTopic() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HelpSystem& help_;
  QList<QPair<QWidget*, std::function<int()>>> windows_;
};

}  // namespace lintok
