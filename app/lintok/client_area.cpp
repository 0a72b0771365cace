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

const QWidget* ClientArea::ControlAt(QPoint point) const {
  const QWidget* control = childAt(point);
  return control != nullptr ? control : this;
}

void ClientArea::Report(const QWidget* control) {
  if (on_enter) on_enter(control);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    Report(qobject_cast<const QWidget*>(watched));
  } else if (event->type() == QEvent::Leave) {
    // Back over the control around it, which is not entered again.
    const QPoint at = mapFromGlobal(QCursor::pos());
    Report(rect().contains(at) ? ControlAt(at) : nullptr);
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
  Report(ControlAt(event->position().toPoint()));
  if (on_click) on_click();
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
  // The first press and release of a double click made the click already;
  // the second press comes as this event, and its release is no second click
  // (else a panel's toggle would be undone at once).
  pressed_ = false;
  event->accept();
}

}  // namespace lintok
