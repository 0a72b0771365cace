// SPDX-License-Identifier: Apache-2.0
// Keystrokes sent to the program's own window, written as "%(FPF)" (Alt with
// F, P, F: File, Preferences, Format), "%(FPK)" (... Hot Key) or "{F1}"
// (help for the focused control).
#pragma once

#include <string_view>

namespace lintok {

class KeySender {
 public:
  virtual ~KeySender() = default;
  // With `wait`, returns once the keys have been handled.
  virtual void SendKeys(std::string_view keys, bool wait) = 0;
};

}  // namespace lintok
