// SPDX-License-Identifier: Apache-2.0
#include "builder/bars.h"

namespace lintok::fonts {

int DrawElements(Glyph& glyph, std::string_view modules, bool barFirst, int x, const BarRun& run) {
  bool bar = barFirst;
  for (char c : modules) {
    int width = c == '3' && run.wide != 0 ? run.wide : (c - '0') * run.module;
    if (bar) glyph.contours.push_back(Rectangle(x, run.bottom, x + width, run.top));
    x += width;
    bar = !bar;
  }
  return x;
}

}  // namespace lintok::fonts
