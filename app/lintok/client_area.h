// SPDX-License-Identifier: Apache-2.0
// The main window's client area. It reports which of its controls the
// pointer enters, by the control's name ("TxtStatus(2)", "Frame2", ...), and
// a click on the window itself or on a control that takes no clicks (the
// status strip and its panels, labels, frames) as a click on the window.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

namespace lintok {

class ClientArea final : public QWidget {
 public:
  explicit ClientArea(QWidget* parent = nullptr);

  // Watches every control in the area for the pointer entering it; call once
  // all of them are in place.
  void WatchControls();

  std::function<void(const std::string& name)> on_enter;
  std::function<void()> on_click;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The name of the control at `point` of the area (the area's own name where
  // there is none).
  std::string NameAt(QPoint point) const;
  void Report(const std::string& name);

  bool pressed_ = false;
};

}  // namespace lintok
