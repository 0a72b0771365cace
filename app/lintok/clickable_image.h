// SPDX-License-Identifier: Apache-2.0
// An image that reports a click on it.
#pragma once

#include <QLabel>
#include <functional>

namespace lintok {

class ClickableImage final : public QLabel {
 public:
  explicit ClickableImage(QWidget* parent = nullptr) : QLabel(parent) {}
  std::function<void()> on_click;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace lintok
