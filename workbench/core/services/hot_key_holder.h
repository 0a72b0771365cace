// SPDX-License-Identifier: Apache-2.0
// The system-wide hot keys as the desktop lets the program hold them: another
// program may hold a combination first.
#pragma once

namespace lintok {

class HotKeyHolder {
 public:
  virtual ~HotKeyHolder() = default;
  // Holds Alt with the letter of `key_code` (65 A, 66 B, 67 C), trying again
  // when another program held it before; false while another program holds it.
  virtual bool Hold(int key_code) = 0;
};

}  // namespace lintok
