// SPDX-License-Identifier: Apache-2.0
// Input events delivered straight to a widget, as the window system would
// deliver a user's keystrokes and mouse presses.
#pragma once

#include <QEvent>
#include <QWidget>

namespace lintok::testing {

void SendKey(QWidget& widget, int qt_key, Qt::KeyboardModifiers modifiers, const QString& text);
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held);
void Press(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void MoveHeld(QWidget& widget, QPoint at);
void Release(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// Shows `widget` as the active window, so that it can take the focus.
void ShowActive(QWidget& widget);

}  // namespace lintok::testing
