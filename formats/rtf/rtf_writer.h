// SPDX-License-Identifier: Apache-2.0
// Rich Text Format documents of one run of text in one font, as the barcode
// box offers them to other programs: every byte stays the same character of
// the font (bytes above 127 written as \'xx, nothing translated), except a
// byte text engines would not draw (173, the soft hyphen), written as the
// font's private-use mirror U+F000 + byte with the byte as fallback.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

// A document holding `text` in the family `font` at `points` (rounded to half points).
std::string RtfDocument(std::string_view font, double points, std::string_view text);

}  // namespace lintok
