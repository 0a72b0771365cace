// SPDX-License-Identifier: Apache-2.0
// The two outside readers the drawings must satisfy, and our own reading of
// MSI Plessey (which neither of them reads) from bar and space widths.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/text_raster.h"

namespace lintok::fonts::testing {

// ZXing-cpp symbologies we read.
enum class ZxingFormat {
  Code39,
  Code39FullAscii,
  Itf,
  Code93,
  Codabar,
  Code128,
  Ean13,
  Ean8,
  UpcA,
  UpcE
};

// The content ZXing-cpp reads in the drawing with only `format` enabled, or
// nullopt when it finds nothing.
std::optional<std::string> ReadWithZxing(const Raster& raster, ZxingFormat format);

// The content ZBar reads in the drawing, with only the `symbologies` enabled
// (names as in zbarimg -S<name>.enable, separated by spaces), one line a
// symbol found as zbarimg prints it, or nullopt.
std::optional<std::string> ReadWithZbar(const Raster& raster, std::string_view symbologies);

// The digits of an MSI Plessey symbol (check digit included) from its element
// widths in modules, bar first; nullopt when they are no valid symbol.
std::optional<std::string> ReadMsi(const std::vector<double>& elements);

}  // namespace lintok::fonts::testing
