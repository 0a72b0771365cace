// SPDX-License-Identifier: Apache-2.0
// A line of text the user reads but does not edit (labels, status panels,
// the dialog's point-size box).
#pragma once

#include <string>
#include <string_view>

namespace lintok {

class Label {
 public:
  virtual ~Label() = default;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // The text shown while the pointer rests on the label; empty for none.
  virtual std::string ToolTip() const = 0;
  virtual void SetToolTip(std::string_view text) = 0;
};

}  // namespace lintok
