// SPDX-License-Identifier: Apache-2.0
// Bar drawing: turns a run of element widths in modules into rectangles.
#pragma once

#include <string_view>

#include "builder/face.h"

namespace lintok::fonts {

struct BarRun {
  int module = 0;  // font units per module
  int wide = 0;    // font units of an element written '3', where it is a wide element; 0: 3 modules
  int bottom = 0;  // y of the bars' lower and upper ends
  int top = 0;
};

// Draws `modules` (element widths as digits '1' to '9', alternating bar and
// space, a bar first when `barFirst`) into `glyph` from x = `x`; returns the x
// after the last element. In a narrow/wide symbology '1' is the narrow and
// '3' the wide element, drawn `run.wide` units wide.
int DrawElements(Glyph& glyph, std::string_view modules, bool barFirst, int x, const BarRun& run);

// Sum of the element widths in modules.
constexpr int ModuleCount(std::string_view modules) {
  int n = 0;
  for (char c : modules) n += c - '0';
  return n;
}

}  // namespace lintok::fonts
