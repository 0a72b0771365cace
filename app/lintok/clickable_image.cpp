// SPDX-License-Identifier: Apache-2.0
#include "clickable_image.h"

#include <QMouseEvent>

namespace lintok {

void ClickableImage::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click && on_click) on_click();
}

}  // namespace lintok
