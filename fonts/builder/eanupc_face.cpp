// SPDX-License-Identifier: Apache-2.0
// EAN/UPC. Symbol characters of sets A, B and C draw their bars above the
// human-readable digit; the guards and the UPC-A end characters reach further
// down. The number-system and check digits of UPC and the first digit of
// EAN-13 are drawn in the quiet zones, beside the bars.
//
// Quiet zones: "{" has 7 modules of space before it and "}" 7 after it; the
// EAN-13 first digit (an advance of 4 modules) widens the left zone to 11, a
// small UPC digit (2 modules) widens either zone to 9; "~" has 5 after it, 7
// with its small check digit. The digits in the zones reach beyond their
// advances, into the space of the glyph beside them.
//
// The point size is the magnification (design.h): 100 points draw the
// nominal symbol, module 0.330 mm, bars 22.77 mm, digits 2.75 mm high.
#include <string_view>

#include "builder/bars.h"
#include "builder/faces.h"
#include "builder/stroke_digits.h"
#include "patterns/eanupc.h"

namespace lintok::fonts {
namespace {

constexpr int m = kEanModule;

constexpr BarRun kDigitBars{.module = m, .bottom = kEanDigitBarBottom, .top = kEanBarTop};
constexpr BarRun kLongBars{.module = m, .bottom = kEanGuardBottom, .top = kEanBarTop};

void AddDigit(Glyph& g, int digit, int left, bool small) {
  const DigitBox box =
      small ? DigitBox{left, 0, kEanSmallDigitWidth, kEanSmallDigitHeight, kEanSmallDigitStroke}
            : DigitBox{left, 0, kEanDigitWidth, kEanDigitHeight, kEanDigitStroke};
  for (Contour& c : DigitOutline(digit, box)) g.contours.push_back(std::move(c));
  g.overlapping = true;
}

// A symbol character of 7 modules, with its digit under the bars or not.
Glyph SymbolCharacter(std::string_view modules, bool barFirst, int digit, bool longBars) {
  Glyph g;
  g.advance = DrawElements(g, modules, barFirst, 0, longBars ? kLongBars : kDigitBars);
  if (!longBars) AddDigit(g, digit, (g.advance - kEanDigitWidth) / 2, false);
  return g;
}

Glyph Guard(std::string_view modules, bool barFirst, int leftModules, int rightModules) {
  Glyph g;
  g.advance = DrawElements(g, modules, barFirst, leftModules * m, kLongBars) + rightModules * m;
  return g;
}

Glyph QuietZoneDigit(int digit, int advanceModules, int left, bool small) {
  Glyph g;
  g.advance = advanceModules * m;
  AddDigit(g, digit, left, small);
  return g;
}

}  // namespace

Face BuildEanUpcFace(const Family& family) {
  using namespace patterns;
  Face face;
  face.family = std::string(family.name);
  face.unitsPerEm = kEanUnitsPerEm;
  face.ascender = kEanBarTop + m;
  face.descender = -m;
  face.Add(Glyph{{}, 7 * m, false});
  face.Add(' ', Glyph{{}, 7 * m, false});

  for (int d = 0; d < 10; ++d) {
    const auto i = static_cast<size_t>(d);
    const auto code = [d](int first) { return static_cast<uint16_t>(first + d); };
    face.Add(code('+'), SymbolCharacter(kEanSetA[i], false, d, false));
    face.Add(code('5'), SymbolCharacter(kEanSetB[i], false, d, false));
    face.Add(code('?'), SymbolCharacter(kEanSetC[i], true, d, false));
    face.Add(code('I'), SymbolCharacter(kEanSetA[i], false, d, true));
    face.Add(code('S'), SymbolCharacter(kEanSetC[i], true, d, true));
    // Small digits: left of a UPC symbol, ending 4.5 modules before the
    // guard; right of it, drawn back into the zone the guard glyph leaves.
    // The EAN-13 first digit ends 4.5 modules before the guard.
    face.Add(code(']'), QuietZoneDigit(d, kEanSmallDigitAdvance, m, true));
    face.Add(code('g'), QuietZoneDigit(d, kEanSmallDigitAdvance, -kEanSmallDigitWidth, true));
    face.Add(code('!'), QuietZoneDigit(d, kEan13FirstDigitAdvance, m * 3 / 2, false));
  }
  face.Add('{', Guard(kEanNormalGuard, true, kEanGuardQuietZone, 0));
  face.Add('|', Guard(kEanCentreGuard, false, 0, 0));
  face.Add('}', Guard(kEanNormalGuard, true, 0, kEanGuardQuietZone));
  face.Add('~', Guard(kUpceEndGuard, false, 0, kUpceEndQuietZone));
  return face;
}

}  // namespace lintok::fonts
