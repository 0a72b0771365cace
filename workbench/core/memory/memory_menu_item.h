// SPDX-License-Identifier: Apache-2.0
// A menu item held in memory.
#pragma once

#include "core/controls/menu_item.h"

namespace lintok {

class MemoryMenuItem final : public MenuItem {
 public:
  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view caption) override { caption_.assign(caption); }
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override { checked_ = checked; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }

 private:
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
};

}  // namespace lintok
