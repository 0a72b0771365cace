// SPDX-License-Identifier: Apache-2.0
#include "qt/menu_key_sender.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace lintok {

QAction* ActionOfMnemonic(const QList<QAction*>& actions, QChar mnemonic) {
  for (QAction* action : actions) {
    const QString text = action->text();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != QLatin1Char('&')) continue;
      if (text[i + 1] == QLatin1Char('&')) {
        ++i;
        continue;
      }
      if (text[i + 1].toUpper() == mnemonic.toUpper()) return action;
      break;
    }
  }
  return nullptr;
}

MenuKeySender::MenuKeySender(QMenuBar& menu_bar, std::function<void()> help)
    : menu_bar_(&menu_bar), help_(std::move(help)) {}

void MenuKeySender::SendKeys(std::string_view keys, bool wait) {
  if (keys == "{F1}") {
    if (!help_) return;
    if (wait) {
      help_();
    } else {
      QTimer::singleShot(0, [help = help_] { help(); });
    }
    return;
  }
  if (keys.size() >= 4 && keys.front() == '%' && keys[1] == '(' && keys.back() == ')') {
    const QString mnemonics = QString::fromLatin1(keys.substr(2, keys.size() - 3));
    OpenPath(mnemonics);
  }
}

void MenuKeySender::OpenPath(const QString& mnemonics) {
  if (menu_bar_.isNull() || mnemonics.isEmpty()) return;
  QAction* action = ActionOfMnemonic(menu_bar_->actions(), mnemonics.front());
  if (action == nullptr || !action->isEnabled()) return;
  if (action->menu() == nullptr) {
    action->trigger();
    return;
  }
  QMenu* const top = action->menu();
  menu_bar_->setActiveAction(action);
  QMenu* menu = top;
  for (qsizetype i = 1; i < mnemonics.size() && menu != nullptr; ++i) {
    QAction* item = ActionOfMnemonic(menu->actions(), mnemonics[i]);
    if (item == nullptr || !item->isEnabled()) return;
    if (item->menu() == nullptr) {
      top->close();
      item->trigger();
      return;
    }
    menu->setActiveAction(item);
    menu = item->menu();
  }
}

}  // namespace lintok
