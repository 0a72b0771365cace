// The barcode box over a QTextEdit. Its characters are the bytes of the font
// string, each in its own font and size; its Rich Text Format documents are
// written by our own writer and read back by our own reader, so every byte
// stays the same character of the font.
#pragma once

#include <QTextCharFormat>
#include <QTextEdit>
#include <string>

#include "controls/rich_text_box.h"

namespace lintok {

class QtRichTextBox final : public QTextEdit, public RichTextBox {
 public:
  explicit QtRichTextBox(QWidget* parent = nullptr);

  void SetSelFontName(std::string_view family) override;
  void SetSelFontSize(double points) override;
  void SetFont(std::string_view family, double points) override;
  void SetText(std::string_view text) override;
  std::string Text() const override;
  void Refresh() override { repaint(); }
  void SetSelStart(int position) override;
  void SetSelLength(int length) override;
  std::string SelRTF() const override;
  std::string TextRTF() const override;
  void SetTextRTF(std::string_view rtf) override;

  int SelStart() const { return textCursor().selectionStart(); }
  int SelLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }
  // Family and size of the character at `index`; the typing font past the end.
  std::string FontNameAt(int index) const;
  double FontSizeAt(int index) const;

 private:
  int Length() const;
  QTextCharFormat FormatAt(int index) const;
  // Merges `format` into the selection and into the font of text set later.
  void MergeSelection(const QTextCharFormat& format);
  std::string Document(int from, int to) const;

  QTextCharFormat typing_;
};

}  // namespace lintok
