// SPDX-License-Identifier: Apache-2.0
// Reading a Rich Text Format document back into runs of characters with
// their font family and size, as the barcode box takes a document it is
// given. Bytes written as \'xx stay those bytes; nothing is translated
// through a code page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lintok {

struct RtfRun {
  std::string font;    // family name from the font table; empty when unknown
  double points = 12;  // size, from \fsN half-points
  std::string text;    // bytes
  bool operator==(const RtfRun&) const = default;
};

// The runs of the document's text, neighbours with the same font and size
// joined. Paragraph and line breaks become "\n", except those that end the
// document. Destinations that hold no text (font and colour tables, styles,
// pictures, "\*" groups) are skipped. Any input gives a result: text outside
// every group, unbalanced braces and cut-off control words are read as far as
// they make sense.
std::vector<RtfRun> ReadRtf(std::string_view rtf);

}  // namespace lintok
