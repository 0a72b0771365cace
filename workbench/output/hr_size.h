// SPDX-License-Identifier: Apache-2.0
// Point size of the readable line of a metafile copy: chosen by the height
// letter of the barcode font's family name, the letter right after the
// family's prefix.
#pragma once

#include <string_view>

namespace lintok {

inline constexpr int kDefaultHrSize = 12;

int HrSize(int dll_no, int symbology, std::string_view bar_font_name);

}  // namespace lintok
