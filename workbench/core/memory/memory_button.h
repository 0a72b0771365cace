// SPDX-License-Identifier: Apache-2.0
// A push button held in memory.
#pragma once

#include "core/controls/button.h"

namespace lintok {

class MemoryButton final : public Button {
 public:
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool HasFocus() const override { return focus_; }
  void SetFocus() override { focus_ = true; }
  void LoseFocus() { focus_ = false; }
  int HelpContextID() const override { return help_topic_; }
  void SetHelpContextID(int topic) override { help_topic_ = topic; }

 private:
  bool enabled_ = true;
  bool focus_ = false;
  int help_topic_ = 0;
};

}  // namespace lintok
