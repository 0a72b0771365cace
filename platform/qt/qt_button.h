// SPDX-License-Identifier: Apache-2.0
// A push button over a QPushButton.
#pragma once

#include <QPushButton>

#include "core/controls/button.h"

namespace lintok {

class QtButton final : public QPushButton, public Button {
 public:
  explicit QtButton(const QString& caption, QWidget* parent = nullptr)
      : QPushButton(caption, parent) {}
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  bool HasFocus() const override { return hasFocus(); }
  void SetFocus() override { setFocus(Qt::OtherFocusReason); }
  int HelpContextID() const override { return help_topic_; }
  void SetHelpContextID(int topic) override { help_topic_ = topic; }

 private:
  int help_topic_ = 0;
};

}  // namespace lintok
