// SPDX-License-Identifier: Apache-2.0
// The numbered texts of the message window.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

// Text of message `number`, its lines joined by `line_break`; empty for a
// number that has no text.
std::string MessageText(int number, std::string_view line_break);

}  // namespace lintok
