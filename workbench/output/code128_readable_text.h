// SPDX-License-Identifier: Apache-2.0
// The readable line of a Code 128 copy, from the data as the encoder gets it
// (code labels removed): escapes "\nnn" give the character nnn (32 to 127;
// others give nothing), printable characters stand for themselves, code
// characters and every other byte give nothing.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

std::string Code128ReadableText(std::string_view cleaned);

}  // namespace lintok
