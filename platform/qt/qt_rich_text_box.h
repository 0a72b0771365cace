// SPDX-License-Identifier: Apache-2.0
// The barcode box over a QTextEdit. It keeps the bytes of the font string,
// each with its font and size, and the selection; the text edit shows them.
// Its Rich Text Format documents are written by our own writer and read back
// by our own reader, so every byte, line breaks and control bytes included,
// stays the same character of the font.
#pragma once

#include <QTextEdit>
#include <string>

#include "core/controls/formatted_text.h"
#include "core/controls/rich_text_box.h"

namespace lintok {

class QtRichTextBox final : public QTextEdit, public RichTextBox {
 public:
  explicit QtRichTextBox(QWidget* parent = nullptr);

  void SetSelFontName(std::string_view family) override;
  void SetSelFontSize(double points) override;
  void SetFont(std::string_view family, double points) override;
  void SetText(std::string_view text) override;
  std::string Text() const override { return contents_.Text(); }
  void Refresh() override;
  void SetSelStart(int position) override;
  void SetSelLength(int length) override;
  std::string SelRTF() const override;
  std::string TextRTF() const override;
  void SetTextRTF(std::string_view rtf) override;

  int SelStart() const { return contents_.SelStart(); }
  int SelLength() const { return contents_.SelLength(); }
  // Family and size of the character at `index`; the typing font past the end.
  std::string FontNameAt(int index) const { return contents_.FormatAt(index).family; }
  double FontSizeAt(int index) const { return contents_.FormatAt(index).points; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string Document(int from, int count) const;
  // Shows the bytes in the text edit, when it is seen.
  void Show();

  FormattedText contents_;
};

}  // namespace lintok
