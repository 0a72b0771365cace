// SPDX-License-Identifier: Apache-2.0
// The main window's client area. It reports which of its controls the
// pointer enters, and a click on the window itself or on a control that takes
// no clicks (the status strip and its panels, labels, frames) as a click on
// the window. A double click is one click: its second press starts none.
#pragma once

#include <QWidget>
#include <functional>

namespace lintok {

class ClientArea final : public QWidget {
 public:
  explicit ClientArea(QWidget* parent = nullptr);

  // Watches every control in the area for the pointer entering it; call once
  // all of them are in place.
  void WatchControls();

  // The control the pointer is over now: the area itself where it is over
  // none, null once it has left the area.
  std::function<void(const QWidget* control)> on_enter;
  std::function<void()> on_click;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // The control at `point` of the area (the area itself where there is none).
  const QWidget* ControlAt(QPoint point) const;
  void Report(const QWidget* control);

  bool pressed_ = false;
};

}  // namespace lintok
