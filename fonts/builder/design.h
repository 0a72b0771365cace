// SPDX-License-Identifier: Apache-2.0
// Dimensions of the barcode fonts, in font units (3072 to the em but for EAN/UPC).
//
// The linear fonts are designed for 36 points: their narrow module is 1/24 em,
// 1/48 inch (0.53 mm) at 36 points, exactly 2 pixels at 96 dpi, so a bitmap
// drawn at the family's size has whole-pixel bars and a Code 3 of 9 of 15
// characters or a Code 128 of 20 letters fits a 6.5-inch text line with its
// quiet zones. An em of 3072 units makes the module a whole 128 units.
//
// In the EAN/UPC font the point size is the magnification: at 100 points the
// module is the nominal 0.330 mm, at 80 points 0.264 mm, and so on. 100 points
// are 35.278 mm, so an em of 2566 units with a module of 24 units gives
// 35.278 mm * 24 / 2566 = 0.32996 mm.
#pragma once

namespace lintok::fonts {

inline constexpr int kUnitsPerEm = 3072;

// Linear symbologies.
inline constexpr int kModule = kUnitsPerEm / 24;
static_assert(kModule * 24 == kUnitsPerEm);

enum class Height { High, Medium, Low };

// Bar heights of the H, M and L families: 1, 3/4 and 1/2 em.
constexpr int BarHeight(Height h) {
  switch (h) {
    case Height::High:
      return kUnitsPerEm;
    case Height::Medium:
      return 3 * kUnitsPerEm / 4;
    case Height::Low:
      break;
  }
  return kUnitsPerEm / 2;
}

// The symbologies of narrow and wide elements draw a wide element 2.5 modules
// wide, in the middle of the ratios their standards allow (2 to 3). Readers
// measure elements in whole pixels and refuse a character whose wide element
// looks more than three times its narrow one; at 3:1, the rounding of a
// module of 2.1 or 4.2 pixels already crosses that.
inline constexpr int kWideElement = 5 * kModule / 2;

// Quiet zones carried by the start and stop glyphs, in modules.
inline constexpr int kQuietZone = 10;  // Code 39, I 2/5, Code 93, Code 128
inline constexpr int kMsiQuietZone = 12;

// Codabar's start/stop letters stand at either end of a symbol, so their
// glyphs carry the same side bearing on both sides. It is the quiet zone where
// the letter faces outwards and the gap to the data where it faces inwards; a
// program that draws without pair kerning leaves it there, and readers take an
// inner gap of up to about 6 modules as part of the symbol while 8 or more
// ends it. 5 modules read as a quiet zone too. With kerning the inner side is
// closed to the normal gap.
inline constexpr int kCodabarEndBearing = 4;

// EAN/UPC, from the baseline up: the human-readable digits, a gap, the bars
// of the symbol characters; the guards and the UPC-A end characters reach 5
// modules lower. One bar height serves every symbol (EAN-8 draws the same
// characters as EAN-13).
inline constexpr int kEanUnitsPerEm = 2566;
inline constexpr int kEanModule = 24;
inline constexpr int kEanDigitHeight = 200;  // 8 1/3 modules: 2.75 mm at 100 points
inline constexpr int kEanDigitWidth = 5 * kEanModule;
inline constexpr int kEanDigitStroke = kEanModule;
inline constexpr int kEanSmallDigitHeight = 11 * kEanModule / 2;  // UPC number system and check
inline constexpr int kEanSmallDigitWidth = 7 * kEanModule / 2;
inline constexpr int kEanSmallDigitStroke = 3 * kEanModule / 4;
inline constexpr int kEanDigitBarBottom = 9 * kEanModule;              // symbol-character bars
inline constexpr int kEanBarHeight = 69 * kEanModule;                  // 22.77 mm at 100 points
inline constexpr int kEanBarTop = kEanDigitBarBottom + kEanBarHeight;  // top of every bar
inline constexpr int kEanGuardBottom = kEanDigitBarBottom - 5 * kEanModule;

// Quiet zones in modules, counting the glyphs that stand in them.
inline constexpr int kEanGuardQuietZone = 7;  // left of "{", right of "}"
inline constexpr int kUpceEndQuietZone = 5;   // right of "~"; its small digit adds 2
inline constexpr int kEanSmallDigitAdvance = 2;
inline constexpr int kEan13FirstDigitAdvance = 4;

}  // namespace lintok::fonts
