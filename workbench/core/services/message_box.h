// SPDX-License-Identifier: Apache-2.0
// The system's own message box, shown without an owner before any window exists.
#pragma once

#include <string_view>

namespace lintok {

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Task-modal, with an OK button only.
  virtual void Show(std::string_view caption, std::string_view text) = 0;
};

}  // namespace lintok
