#include "qt/qt_rich_text_box.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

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

const QtRichTextBox::Format& QtRichTextBox::FormatAt(int index) const {
  if (index < 0 || index >= static_cast<int>(formats_.size())) return typing_;
  return formats_[static_cast<std::size_t>(index)];
}

void QtRichTextBox::SetSelFontName(std::string_view family) {
  typing_.family.assign(family);
  for (int i = start_; i < start_ + length_; ++i)
    formats_[static_cast<std::size_t>(i)].family = typing_.family;
  Show();
}

void QtRichTextBox::SetSelFontSize(double points) {
  if (points <= 0) return;
  typing_.points = points;
  for (int i = start_; i < start_ + length_; ++i)
    formats_[static_cast<std::size_t>(i)].points = points;
  Show();
}

void QtRichTextBox::SetFont(std::string_view family, double points) {
  typing_ = {std::string(family), points};
  std::fill(formats_.begin(), formats_.end(), typing_);
  Show();
}

void QtRichTextBox::SetText(std::string_view text) {
  text_.assign(text);
  formats_.assign(text_.size(), typing_);
  start_ = length_ = 0;
  Show();
}

void QtRichTextBox::SetSelStart(int position) {
  start_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  length_ = 0;
  Show();
}

void QtRichTextBox::SetSelLength(int length) {
  length_ = std::clamp(length, 0, static_cast<int>(text_.size()) - start_);
  Show();
}

std::string QtRichTextBox::Document(int from, int count) const {
  const Format& format = FormatAt(from);
  return RtfDocument(format.family, format.points,
                     std::string_view(text_).substr(static_cast<std::size_t>(from),
                                                    static_cast<std::size_t>(count)));
}

std::string QtRichTextBox::SelRTF() const { return Document(start_, length_); }

std::string QtRichTextBox::TextRTF() const { return Document(0, static_cast<int>(text_.size())); }

void QtRichTextBox::SetTextRTF(std::string_view rtf) {
  text_.clear();
  formats_.clear();
  for (const RtfRun& run : ReadRtf(rtf)) {
    text_ += run.text;
    formats_.insert(formats_.end(), run.text.size(),
                    Format{run.font.empty() ? typing_.family : run.font, run.points});
  }
  // The selection stays where it was, inside the new text.
  start_ = std::min(start_, static_cast<int>(text_.size()));
  length_ = std::min(length_, static_cast<int>(text_.size()) - start_);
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
  for (std::size_t i = 0; i < text_.size();) {
    std::size_t end = i;
    while (end < text_.size() && formats_[end] == formats_[i]) ++end;
    QTextCharFormat format;
    format.setFontFamilies({QString::fromStdString(formats_[i].family)});
    format.setFontPointSize(formats_[i].points > 0 ? formats_[i].points : 1);
    format.setFontStyleStrategy(QFont::NoFontMerging);
    QString shown = FontText(std::string_view(text_).substr(i, end - i));
    shown.replace(QLatin1Char('\n'), QChar(0x240A)).replace(QLatin1Char('\r'), QChar(0x240D));
    cursor.insertText(shown, format);
    i = end;
  }
  cursor.endEditBlock();
  QTextCursor selection(document());
  selection.setPosition(start_);
  selection.setPosition(start_ + length_, QTextCursor::KeepAnchor);
  setTextCursor(selection);
}

}  // namespace lintok
