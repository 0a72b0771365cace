// SPDX-License-Identifier: Apache-2.0
// Writes 8-bit grey images as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lintok::fonts {

// `pixels` holds width * height luminance values, rows top down. Returns false
// when the file cannot be written or the sizes do not match.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels);

}  // namespace lintok::fonts
