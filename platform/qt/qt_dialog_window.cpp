// SPDX-License-Identifier: Apache-2.0
#include "qt/qt_dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QShowEvent>

#include "qt/byte_text.h"

namespace lintok {

QtDialogWindow::QtDialogWindow(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void QtDialogWindow::SetCaption(std::string_view caption) { setWindowTitle(DisplayText(caption)); }

void QtDialogWindow::ShowModal() {
  if (isVisible()) return;  // already open: its own loop is running
  QPointer<QWidget> previous = QApplication::activeWindow();
  exec();
  // Without a window manager nothing else gives the keyboard back.
  if (previous != nullptr && previous->isVisible()) previous->activateWindow();
}

void QtDialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous() && on_activate) on_activate();
}

void QtDialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  reject();
}

void QtDialogWindow::reject() {
  if (on_close) {
    on_close();
  } else {
    hide();
  }
}

}  // namespace lintok
