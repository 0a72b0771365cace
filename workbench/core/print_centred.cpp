// SPDX-License-Identifier: Apache-2.0
#include "core/print_centred.h"

#include <cmath>

namespace lintok {

void PrintCentred(PictureBox& box, int size_class, double left, double top, double width,
                  std::string_view text) {
  switch (size_class) {
    case 2:
      box.SetFontSize(14);
      break;
    case 1:
      box.SetFontSize(84);
      break;
    case 0: {
      box.SetFontSize(48);
      const double measured = box.TextWidth(text);
      if (measured > 1.9 * width) {
        box.SetFontSize(18);
      } else if (measured > 1.3 * width) {
        box.SetFontSize(24);
      } else if (measured > width) {
        box.SetFontSize(36);
      }
      break;
    }
    default:
      break;
  }
  double offset = RoundHalfEven((width - box.TextWidth(text)) / 2);
  if (offset < 0) offset = 0;
  box.SetCurrentX(left + offset);
  box.SetCurrentY(top);
  box.Print(text);
}

}  // namespace lintok
