// Dimensions of the barcode fonts, in font units (2048 to the em but for EAN/UPC).
//
// The linear fonts are designed for 36 points: their narrow module is 1/16 em,
// 0.03125 inch at 36 points, exactly 3 pixels at 96 dpi. The EAN/UPC font
// (a 1536-unit em) has a module of 1/24 em: 2 pixels at 36 points and 96 dpi,
// 0.53 mm at 36 points (160 % of the retail nominal 0.33 mm).
#pragma once

namespace lintok::fonts {

inline constexpr int kUnitsPerEm = 2048;

// Linear symbologies.
inline constexpr int kModule = 128;

enum class Height { High, Medium, Low };

// Bar heights of the H, M and L families: 1, 3/4 and 1/2 em.
constexpr int BarHeight(Height h) {
  switch (h) {
    case Height::High:
      return 16 * kModule;
    case Height::Medium:
      return 12 * kModule;
    case Height::Low:
      break;
  }
  return 8 * kModule;
}

// Quiet zones carried by the start and stop glyphs, in modules.
inline constexpr int kQuietZone = 10;  // Code 39, I 2/5, Code 93, Codabar, Code 128
inline constexpr int kMsiQuietZone = 12;

// EAN/UPC.
inline constexpr int kEanUnitsPerEm = 1536;
inline constexpr int kEanModule = 64;
inline constexpr int kEanBarTop = 20 * kEanModule;         // top of every bar
inline constexpr int kEanDigitBarBottom = 7 * kEanModule;  // symbol-character bars
inline constexpr int kEanGuardBottom = 3 * kEanModule;     // guards and UPC-A end characters
inline constexpr int kEanDigitHeight = 6 * kEanModule;     // human-readable digits
inline constexpr int kEanDigitWidth = 4 * kEanModule;
inline constexpr int kEanSmallDigitHeight = 4 * kEanModule;  // UPC number system and check
inline constexpr int kEanSmallDigitWidth = 3 * kEanModule;

// Quiet zones in modules, counting the glyphs that stand in them.
inline constexpr int kEanGuardQuietZone = 7;  // left of "{", right of "}"
inline constexpr int kUpceEndQuietZone = 5;   // right of "~"; its small digit adds 2
inline constexpr int kEanSmallDigitAdvance = 2;
inline constexpr int kEan13FirstDigitAdvance = 4;

}  // namespace lintok::fonts
