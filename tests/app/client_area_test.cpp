// SPDX-License-Identifier: Apache-2.0
// The main window's client area: clicks on it and on the controls that take
// none, as the window system sends them.
#include "client_area.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace lintok {
namespace {

void Send(QWidget& widget, QEvent::Type type, QPoint at) {
  const bool release = type == QEvent::MouseButtonRelease;
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton,
                    release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// A double click comes as press, release, double click, release; on a panel
// it is one click, so that a toggle it makes is not undone at once.
TEST(ClientArea, ClickAndDoubleClickOnAPanelActOnce) {
  ClientArea area;
  area.resize(200, 100);
  auto* panel = new QLabel(QStringLiteral("H.R.C.:  Off"), &area);
  panel->setGeometry(10, 10, 80, 20);
  area.WatchControls();
  area.show();
  int clicks = 0;
  const QWidget* clicked_on = nullptr;
  area.on_enter = [&clicked_on](const QWidget* control) { clicked_on = control; };
  area.on_click = [&clicks] { ++clicks; };

  const QPoint on_panel(20, 15);
  Send(*panel, QEvent::MouseButtonPress, on_panel - panel->pos());
  Send(*panel, QEvent::MouseButtonRelease, on_panel - panel->pos());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clicked_on, panel);
  Send(*panel, QEvent::MouseButtonDblClick, on_panel - panel->pos());
  Send(*panel, QEvent::MouseButtonRelease, on_panel - panel->pos());
  EXPECT_EQ(clicks, 1) << "the double click's second press is no click";
  Send(*panel, QEvent::MouseButtonPress, on_panel - panel->pos());
  Send(*panel, QEvent::MouseButtonRelease, on_panel - panel->pos());
  EXPECT_EQ(clicks, 2) << "a later click counts again";
}

}  // namespace
}  // namespace lintok
