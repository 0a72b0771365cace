// SPDX-License-Identifier: Apache-2.0
// A top-level window. A modal window runs to completion inside ShowModal:
// the handler that opened it goes on once it is hidden.
#pragma once

#include <string_view>

namespace lintok {

class Window {
 public:
  virtual ~Window() = default;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual void Show() = 0;
  virtual void ShowModal() = 0;
  virtual void Hide() = 0;
};

}  // namespace lintok
