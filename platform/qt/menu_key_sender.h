// SPDX-License-Identifier: Apache-2.0
// Keystrokes the program sends to itself, done directly: "%(...)" walks the
// menu bar by the mnemonics in the parentheses (Alt with F, P, F opens File,
// then Preferences, then Format), and "{F1}" asks for help on the focused
// control. Other keys are not sent.
#pragma once

#include <QPointer>
#include <functional>

#include "core/services/key_sender.h"

class QMenuBar;
class QAction;
class QMenu;

namespace lintok {

class MenuKeySender final : public KeySender {
 public:
  MenuKeySender(QMenuBar& menu_bar, std::function<void()> help);

  void SendKeys(std::string_view keys, bool wait) override;

 private:
  void OpenPath(const QString& mnemonics);

  QPointer<QMenuBar> menu_bar_;
  std::function<void()> help_;
};

// The action among `actions` whose caption has `mnemonic` after its "&"
// (either case); null for none.
QAction* ActionOfMnemonic(const QList<QAction*>& actions, QChar mnemonic);

}  // namespace lintok
