// The readable line of a Code 128 copy, from the data as the data box holds
// it: escapes "\nnn" give the character nnn (32 to 127; others give nothing),
// printable characters stand for themselves, code entries give nothing.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

// A code character is left out with its label, up to and including the next
// `mark`; one with no mark after it is left out alone.
std::string Code128ReadableText(std::string_view data, unsigned char mark);

}  // namespace lintok
