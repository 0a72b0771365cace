// SPDX-License-Identifier: Apache-2.0
// Ending the program.
#pragma once

namespace lintok {

class ProgramControl {
 public:
  virtual ~ProgramControl() = default;
  virtual void End() = 0;
};

}  // namespace lintok
