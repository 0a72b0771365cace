// SPDX-License-Identifier: Apache-2.0
#include "core/messages.h"

#include <array>
#include <initializer_list>

namespace lintok {
namespace {

std::string Lines(std::initializer_list<std::string_view> lines, std::string_view line_break) {
  std::string text;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) text += line_break;
    text += line;
    first = false;
  }
  return text;
}

}  // namespace

std::string MessageText(int number, std::string_view line_break) {
  switch (number) {
    case 0:
      return Lines({"No fonts are available for the bar ", "code symbology selected.", "",
                    "To use, install required fonts."},
                   line_break);
    case 1:
      return Lines({"Subset switch and/or Shift codes", "cannot be inserted within data.", "",
                    "These may only be appended."},
                   line_break);
    case 2:
      return Lines({"Subset switch and/or Shift codes", "cannot be added while existing",
                    "shift mode is active."},
                   line_break);
    case 3:
      return Lines({"Embedded subset commands", "cannot be deleted. All entries to",
                    "the right of the command must ", "be deleted first."},
                   line_break);
    case 4:
      return Lines({"   Length of Code 128 data has", "   reached maximum practical", "   limits."},
                   line_break);
    case 5:
      return Lines({"Embedded subset commands", "cannot be overwritten."}, line_break);
    case 8:
      return Lines({"        Option only VALID when", "", "   Metafile copy mode selected."},
                   line_break);
    case 9:
      return Lines({"        Option only VALID when", "", "           H.R.C. mode enabled."},
                   line_break);
    case 10:
      return Lines({" First entry for CodaBar must be", "", "     Start character A, B, C or D."},
                   line_break);
    default:
      return {};
  }
}

}  // namespace lintok
