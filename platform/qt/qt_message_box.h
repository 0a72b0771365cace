// SPDX-License-Identifier: Apache-2.0
// The system's message box: a QMessageBox without an owner, modal for the
// whole program, with an OK button only.
#pragma once

#include "core/services/message_box.h"

namespace lintok {

class QtMessageBox final : public MessageBox {
 public:
  void Show(std::string_view caption, std::string_view text) override;
};

}  // namespace lintok
