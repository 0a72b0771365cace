// SPDX-License-Identifier: Apache-2.0
// The clipboard's plain text, as the hot key reads it.
#pragma once

#include <optional>
#include <string>

namespace lintok {

class ClipboardText {
 public:
  virtual ~ClipboardText() = default;
  // Nothing when the clipboard holds no text.
  virtual std::optional<std::u16string> Text() = 0;
};

}  // namespace lintok
