// SPDX-License-Identifier: Apache-2.0
// A push button.
#pragma once

namespace lintok {

class Button {
 public:
  virtual ~Button() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool HasFocus() const = 0;
  virtual void SetFocus() = 0;
  // Help topic shown for F1 while the button has the focus.
  virtual int HelpContextID() const = 0;
  virtual void SetHelpContextID(int topic) = 0;
};

}  // namespace lintok
