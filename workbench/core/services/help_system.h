// SPDX-License-Identifier: Apache-2.0
// The program's help file, opened at a topic number.
#pragma once

#include <string_view>

namespace lintok {

class HelpSystem {
 public:
  virtual ~HelpSystem() = default;
  virtual void SetHelpFile(std::string_view file) = 0;
  // Opens the help file at `topic`; 0 shows its contents.
  virtual void ShowTopic(int topic) = 0;
};

}  // namespace lintok
