// SPDX-License-Identifier: Apache-2.0
// The clipboard's plain text through Qt, for the hot key.
#pragma once

#include "output/clipboard_text.h"

namespace lintok {

class QtClipboardText final : public ClipboardText {
 public:
  std::optional<std::u16string> Text() override;
};

}  // namespace lintok
