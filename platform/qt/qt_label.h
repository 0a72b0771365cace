// SPDX-License-Identifier: Apache-2.0
// A label over a QLabel: one line of plain text the user reads.
#pragma once

#include <QLabel>
#include <string>

#include "core/controls/label.h"

namespace lintok {

class QtLabel final : public QLabel, public Label {
 public:
  explicit QtLabel(QWidget* parent = nullptr);
  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view caption) override;
  bool Visible() const override { return !isHidden(); }
  void SetVisible(bool visible) override { setVisible(visible); }
  std::string ToolTip() const override { return tool_tip_; }
  void SetToolTip(std::string_view text) override;

 private:
  std::string caption_;
  std::string tool_tip_;
};

}  // namespace lintok
