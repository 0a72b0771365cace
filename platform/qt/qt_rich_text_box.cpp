// SPDX-License-Identifier: Apache-2.0
#include "qt/qt_rich_text_box.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <vector>

#include "qt/byte_text.h"
#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"

namespace lintok {

QtRichTextBox::QtRichTextBox(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setReadOnly(true);
  setLineWrapMode(QTextEdit::NoWrap);
  setUndoRedoEnabled(false);
}

void QtRichTextBox::SetSelFontName(std::string_view family) {
  contents_.SetSelFontName(family);
  Show();
}

void QtRichTextBox::SetSelFontSize(double points) {
  contents_.SetSelFontSize(points);
  Show();
}

void QtRichTextBox::SetFont(std::string_view family, double points) {
  contents_.SetFont(family, points);
  Show();
}

void QtRichTextBox::SetText(std::string_view text) {
  contents_.SetText(text);
  Show();
}

void QtRichTextBox::SetSelStart(int position) {
  contents_.SetSelStart(position);
  Show();
}

void QtRichTextBox::SetSelLength(int length) {
  contents_.SetSelLength(length);
  Show();
}

std::string QtRichTextBox::Document(int from, int count) const {
  const CharFormat& format = contents_.FormatAt(from);
  return RtfDocument(format.family, format.points,
                     std::string_view(contents_.Text())
                         .substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count)));
}

std::string QtRichTextBox::SelRTF() const {
  return Document(contents_.SelStart(), contents_.SelLength());
}

std::string QtRichTextBox::TextRTF() const {
  return Document(0, static_cast<int>(contents_.Text().size()));
}

void QtRichTextBox::SetTextRTF(std::string_view rtf) {
  std::string text;
  std::vector<CharFormat> formats;
  for (const RtfRun& run : ReadRtf(rtf)) {
    text += run.text;
    formats.insert(formats.end(), run.text.size(),
                   CharFormat{run.font.empty() ? contents_.Typing().family : run.font, run.points});
  }
  contents_.Replace(std::move(text), std::move(formats));
  Show();
}

void QtRichTextBox::Refresh() {
  Show();
  repaint();
}

void QtRichTextBox::showEvent(QShowEvent* event) {
  QTextEdit::showEvent(event);
  Show();
}

void QtRichTextBox::Show() {
  if (!isVisible()) return;  // a hidden box keeps its bytes only
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  // One line of glyphs: a line break byte is shown by its picture.
  const std::string& text = contents_.Text();
  for (int i = 0; i < static_cast<int>(text.size());) {
    const CharFormat& run = contents_.FormatAt(i);
    int end = i;
    while (end < static_cast<int>(text.size()) && contents_.FormatAt(end) == run) ++end;
    QTextCharFormat format;
    format.setFontFamilies({QString::fromStdString(run.family)});
    format.setFontPointSize(run.points > 0 ? run.points : 1);
    format.setFontStyleStrategy(QFont::NoFontMerging);
    QString shown = FontText(std::string_view(text).substr(static_cast<std::size_t>(i),
                                                           static_cast<std::size_t>(end - i)));
    shown.replace(QLatin1Char('\n'), QChar(0x240A)).replace(QLatin1Char('\r'), QChar(0x240D));
    cursor.insertText(shown, format);
    i = end;
  }
  cursor.endEditBlock();
  QTextCursor selection(document());
  selection.setPosition(contents_.SelStart());
  selection.setPosition(contents_.SelStart() + contents_.SelLength(), QTextCursor::KeepAnchor);
  setTextCursor(selection);
}

}  // namespace lintok
