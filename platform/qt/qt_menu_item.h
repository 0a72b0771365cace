// SPDX-License-Identifier: Apache-2.0
// A menu command over a QAction. Its check mark is the workbench's setting:
// choosing the command does not toggle it, the command's handler does.
#pragma once

#include <QAction>
#include <functional>
#include <string>

#include "core/controls/menu_item.h"

namespace lintok {

class QtMenuItem final : public MenuItem {
 public:
  // `action` is the command in its menu (for a submenu, its menu action).
  explicit QtMenuItem(QAction& action);

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view caption) override;
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override;
  bool Enabled() const override { return action_.isEnabled(); }
  void SetEnabled(bool enabled) override { action_.setEnabled(enabled); }

  // Runs `handler` each time the user chooses the command.
  void OnClick(std::function<void()> handler);

  QAction& Action() { return action_; }

 private:
  QAction& action_;
  std::string caption_;
  bool checked_ = false;
};

}  // namespace lintok
