// SPDX-License-Identifier: Apache-2.0
#include "help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

#include "qt/qt_button.h"
#include "qt/qt_text_box.h"

namespace lintok {
namespace {

int ControlTopic(const QWidget* control) {
  if (const auto* box = dynamic_cast<const TextBox*>(control)) return box->HelpContextID();
  if (const auto* button = dynamic_cast<const Button*>(control)) return button->HelpContextID();
  return control->property("helpTopic").toInt();
}

int ActionTopic(const QMenu& menu) {
  const QAction* action = menu.activeAction();
  return (action != nullptr ? action : menu.menuAction())->data().toInt();
}

}  // namespace

void HelpKey::Watch(QWidget& window, std::function<int()> window_topic) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), &window);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, [this] { ShowHelp(); });
  windows_.append({&window, std::move(window_topic)});
}

void HelpKey::WatchMenus(const QList<QMenu*>& menus) {
  for (QMenu* menu : menus) menu->installEventFilter(this);
}

int HelpKey::FocusTopic() const {
  if (const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
    return ActionTopic(*menu);
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return 0;
  if (const int topic = ControlTopic(focus); topic != 0) return topic;
  for (const auto& [window, topic] : windows_)
    if (window == focus->window() && topic) return topic();
  return 0;
}

void HelpKey::ShowHelp() {
  const int topic = FocusTopic();
  // Help replaces an open menu.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    if (!popup->close()) break;
  }
  help_.ShowTopic(topic);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    ShowHelp();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lintok
