// SPDX-License-Identifier: Apache-2.0
// A label held in memory.
#pragma once

#include "core/controls/label.h"

namespace lintok {

class MemoryLabel final : public Label {
 public:
  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view caption) override { caption_.assign(caption); }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  std::string ToolTip() const override { return tool_tip_; }
  void SetToolTip(std::string_view text) override { tool_tip_.assign(text); }

 private:
  std::string caption_;
  std::string tool_tip_;
  bool visible_ = true;
};

}  // namespace lintok
