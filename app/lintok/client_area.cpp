// SPDX-License-Identifier: Apache-2.0
#include "client_area.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

namespace lintok {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmLintok"));
  setMouseTracking(false);
}

void ClientArea::WatchControls() {
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

std::string ClientArea::NameAt(QPoint point) const {
  const QWidget* control = childAt(point);
  return (control != nullptr ? control : this)->objectName().toStdString();
}

void ClientArea::Report(const std::string& name) {
  if (on_enter) on_enter(name);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    Report(watched->objectName().toStdString());
  } else if (event->type() == QEvent::Leave) {
    // Back over the control around it, which is not entered again.
    const QPoint at = mapFromGlobal(QCursor::pos());
    Report(rect().contains(at) ? NameAt(at) : std::string());
  }
  return QWidget::eventFilter(watched, event);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (!click) return;
  Report(NameAt(event->position().toPoint()));
  if (on_click) on_click();
}

}  // namespace lintok
