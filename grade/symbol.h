// SPDX-License-Identifier: Apache-2.0
// What a linear symbol must hold, as the grader checks it: its symbol
// characters in order, each as the module widths of its elements, and the
// quiet zones its symbology asks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lintok::grade {

enum class Symbology { Code39, Interleaved25, Code93, Codabar, Msi, Code128, EanUpc };

// Symbologies of narrow and wide elements are decoded by element width;
// the others edge to similar edge.
constexpr bool IsTwoWidth(Symbology s) {
  return s == Symbology::Code39 || s == Symbology::Interleaved25 || s == Symbology::Codabar ||
         s == Symbology::Msi;
}

enum class Part {
  kCharacter,  // a symbol character, start and stop characters included
  kGuard,      // an EAN/UPC guard pattern
  kGap,        // the space between two characters (Code 3 of 9, Codabar)
};

struct Character {
  // Element widths in modules as the pattern tables write them ('1' narrow,
  // '2'..'4' modules, or '3' wide in a symbology of narrow and wide elements).
  std::string_view modules;
  bool barFirst = true;
  Part part = Part::kCharacter;
};

struct Symbol {
  Symbology symbology = Symbology::Code128;
  std::vector<Character> characters;
  double leftQuietZone = 10;  // modules the symbology asks for
  double rightQuietZone = 10;
  std::string error;  // set when a font string holds a byte of no pattern

  // The elements bar first, in modules (wide elements of a symbology of
  // narrow and wide elements as `wide`), and where each character begins.
  std::vector<double> Elements(double wide, std::vector<int>* starts = nullptr) const;
};

// The symbol a font string draws in the symbology's barcode font: its bytes'
// bar patterns in the font's assignment.
Symbol SymbolOf(Symbology symbology, std::string_view fontString);

}  // namespace lintok::grade
