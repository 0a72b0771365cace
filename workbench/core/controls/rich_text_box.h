// SPDX-License-Identifier: Apache-2.0
// The barcode box: a rich text box that holds the font string in the chosen
// barcode font. Every byte stays the same character of the font; nothing is
// translated through a code page.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

class RichTextBox {
 public:
  virtual ~RichTextBox() = default;

  // Font of the selection, and of text set while nothing is selected.
  virtual void SetSelFontName(std::string_view family) = 0;
  virtual void SetSelFontSize(double points) = 0;
  // Font of the whole box.
  virtual void SetFont(std::string_view family, double points) = 0;

  // Replaces the text; it takes the font set for the selection before.
  virtual void SetText(std::string_view text) = 0;
  virtual std::string Text() const = 0;

  virtual void Refresh() = 0;

  virtual void SetSelStart(int position) = 0;
  virtual void SetSelLength(int length) = 0;

  // Rich Text Format document of the selection.
  virtual std::string SelRTF() const = 0;
  // Rich Text Format document of the whole box, and its replacement; the
  // replacement keeps the selection where it was.
  virtual std::string TextRTF() const = 0;
  virtual void SetTextRTF(std::string_view rtf) = 0;
};

}  // namespace lintok
