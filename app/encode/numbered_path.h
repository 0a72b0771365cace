// SPDX-License-Identifier: Apache-2.0
// File names numbered by input line: "label-%d.png" or "label-%04d.png"
// (%% for a percent sign).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lintok {

// The name with `number` in place of its number field; nothing when the
// name holds a percent sign that is neither such a field nor %%, or more
// than one field.
std::optional<std::string> NumberedPath(std::string_view pattern, long number);

// Whether the name holds a number field.
bool HasNumberField(std::string_view pattern);

}  // namespace lintok
