// SPDX-License-Identifier: Apache-2.0
// The data a hot key passes on, from the clipboard's text: the retail and
// GS1 symbologies take digits only and their data is brought to length.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "output/windows1252.h"

namespace lintok {

// Clipboard text beyond this many bytes is cut off: no encoder takes data
// near that long, and the readable line stays drawable.
inline constexpr std::size_t kHotKeyTextLimit = 1024;

// The data for (`dll_no`, `symbology`), or nothing when the text gives none:
// empty, holding a character the code page has no byte for (its barcode
// would be of other data), or not all digits where only digits go.
std::optional<std::string> HotKeyData(int dll_no, int symbology, const Windows1252Text& text);

}  // namespace lintok
