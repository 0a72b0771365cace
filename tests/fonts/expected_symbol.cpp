// SPDX-License-Identifier: Apache-2.0
#include "expected_symbol.h"

#include "grade/symbol.h"

namespace lintok::fonts::testing {
namespace {

grade::Symbology GradeSymbology(Symbology s) {
  switch (s) {
    case Symbology::Code39:
      return grade::Symbology::Code39;
    case Symbology::Interleaved25:
      return grade::Symbology::Interleaved25;
    case Symbology::Code93:
      return grade::Symbology::Code93;
    case Symbology::Codabar:
      return grade::Symbology::Codabar;
    case Symbology::Msi:
      return grade::Symbology::Msi;
    case Symbology::Code128:
      return grade::Symbology::Code128;
    case Symbology::EanUpc:
      break;
  }
  return grade::Symbology::EanUpc;
}

}  // namespace

// The symbol's characters as the grader reads the font's byte assignment;
// the quiet zones those the fonts carry.
ExpectedSymbol Expect(Symbology symbology, std::string_view fontString) {
  const grade::Symbol symbol = grade::SymbolOf(GradeSymbology(symbology), fontString);
  ExpectedSymbol out;
  const int wide = WideElement(symbology);
  out.elements = symbol.Elements(wide != 0 ? static_cast<double>(wide) / kModule : 3);
  out.error = symbol.error;
  switch (symbology) {
    case Symbology::EanUpc:
      out.leftQuietZone = static_cast<int>(symbol.leftQuietZone);
      out.rightQuietZone = static_cast<int>(symbol.rightQuietZone);
      break;
    case Symbology::Codabar:
      // Codabar's start/stop glyphs serve at both ends, so their outer
      // bearing is a narrower zone that a reader still takes as quiet.
      out.leftQuietZone = out.rightQuietZone = kCodabarEndBearing;
      break;
    case Symbology::Msi:
      out.leftQuietZone = out.rightQuietZone = kMsiQuietZone;
      break;
    default:
      out.leftQuietZone = out.rightQuietZone = kQuietZone;
  }
  return out;
}

}  // namespace lintok::fonts::testing
