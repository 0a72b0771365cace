// SPDX-License-Identifier: Apache-2.0
// A menu command with a check mark.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

class MenuItem {
 public:
  virtual ~MenuItem() = default;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace lintok
