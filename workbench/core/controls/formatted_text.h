// SPDX-License-Identifier: Apache-2.0
// What the barcode box holds, as a value: its bytes, each with the font it is
// drawn in, the font that text set next takes, and the selection. The rich
// text box implementations hold one; each writes and reads its documents.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lintok {

struct CharFormat {
  std::string family;
  double points = 0;
  bool operator==(const CharFormat&) const = default;
};

class FormattedText {
 public:
  const std::string& Text() const { return text_; }
  int SelStart() const { return start_; }
  int SelLength() const { return length_; }
  // Format of the byte at 0-based `index`; the typing format past the end.
  const CharFormat& FormatAt(int index) const;
  const CharFormat& Typing() const { return typing_; }

  // The typing font, and that of the selected bytes. A size is above 0.
  void SetSelFontName(std::string_view family);
  void SetSelFontSize(double points);
  // The typing font and that of every byte.
  void SetFont(std::string_view family, double points);
  // Replaces the bytes, all in the typing font; nothing selected.
  void SetText(std::string_view text);
  void SetSelStart(int position);
  void SetSelLength(int length);
  // Replaces the bytes and their formats (one each) by those read from a
  // document; the selection stays where it was, inside the new text.
  void Replace(std::string text, std::vector<CharFormat> formats);

 private:
  std::string text_;
  std::vector<CharFormat> formats_;  // one per byte
  CharFormat typing_{"QX39MD36", 36};
  int start_ = 0;
  int length_ = 0;
};

}  // namespace lintok
