// SPDX-License-Identifier: Apache-2.0
// The barcode font families: name, symbology and bar height. Every prefix but
// EANUPC comes in the three heights H, M and L.
#pragma once

#include <array>
#include <string_view>

#include "builder/design.h"

namespace lintok::fonts {

enum class Symbology { Code39, Interleaved25, Code93, Codabar, Msi, Code128, EanUpc };

// Font units of a wide element ('3' in the pattern tables) in the fonts of a
// symbology of narrow and wide elements; 0 for the others, whose elements are
// whole modules.
constexpr int WideElement(Symbology s) {
  return s == Symbology::Code39 || s == Symbology::Interleaved25 || s == Symbology::Codabar
             ? kWideElement
             : 0;
}

struct Family {
  std::string_view name;
  Symbology symbology;
  Height height;
};

inline constexpr std::array<Family, 19> kFamilies = {{
    {"QX39HD36", Symbology::Code39, Height::High},
    {"QX39MD36", Symbology::Code39, Height::Medium},
    {"QX39LD36", Symbology::Code39, Height::Low},
    {"QX25HD36", Symbology::Interleaved25, Height::High},
    {"QX25MD36", Symbology::Interleaved25, Height::Medium},
    {"QX25LD36", Symbology::Interleaved25, Height::Low},
    {"QX93HD36", Symbology::Code93, Height::High},
    {"QX93MD36", Symbology::Code93, Height::Medium},
    {"QX93LD36", Symbology::Code93, Height::Low},
    {"QXCBHD36", Symbology::Codabar, Height::High},
    {"QXCBMD36", Symbology::Codabar, Height::Medium},
    {"QXCBLD36", Symbology::Codabar, Height::Low},
    {"QXMSIH36", Symbology::Msi, Height::High},
    {"QXMSIM36", Symbology::Msi, Height::Medium},
    {"QXMSIL36", Symbology::Msi, Height::Low},
    {"QX128H36", Symbology::Code128, Height::High},
    {"QX128M36", Symbology::Code128, Height::Medium},
    {"QX128L36", Symbology::Code128, Height::Low},
    {"EANUPCMB", Symbology::EanUpc, Height::Medium},
}};

}  // namespace lintok::fonts
