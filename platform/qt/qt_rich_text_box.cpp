#include "qt_rich_text_box.h"

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "byte_text.h"
#include "rtf_reader.h"
#include "rtf_writer.h"

namespace lintok {
namespace {

QTextCharFormat FontFormat(std::string_view family, double points) {
  QTextCharFormat format;
  format.setFontFamilies({QString::fromStdString(std::string(family))});
  if (points > 0) format.setFontPointSize(points);
  format.setFontStyleStrategy(QFont::NoFontMerging);
  return format;
}

std::string FamilyOf(const QTextCharFormat& format) {
  const QStringList families = format.fontFamilies().toStringList();
  return families.isEmpty() ? std::string() : families.front().toStdString();
}

// The bytes of document text: paragraph and line separators are line feeds.
std::string BytesOfDocument(QString text) {
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text.toLatin1().toStdString();
}

}  // namespace

QtRichTextBox::QtRichTextBox(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setReadOnly(true);
  setLineWrapMode(QTextEdit::NoWrap);
  setUndoRedoEnabled(false);
  typing_ = FontFormat("QX39MD36", 36);
}

int QtRichTextBox::Length() const { return document()->characterCount() - 1; }

std::string QtRichTextBox::Text() const { return BytesOfDocument(document()->toRawText()); }

QTextCharFormat QtRichTextBox::FormatAt(int index) const {
  if (index < 0 || index >= Length()) return typing_;
  QTextCursor cursor(document());
  cursor.setPosition(index + 1);  // a cursor reports the format of the character before it
  return cursor.charFormat();
}

std::string QtRichTextBox::FontNameAt(int index) const { return FamilyOf(FormatAt(index)); }

double QtRichTextBox::FontSizeAt(int index) const { return FormatAt(index).fontPointSize(); }

void QtRichTextBox::MergeSelection(const QTextCharFormat& format) {
  typing_.merge(format);
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) cursor.mergeCharFormat(format);
}

void QtRichTextBox::SetSelFontName(std::string_view family) {
  QTextCharFormat format;
  format.setFontFamilies({QString::fromStdString(std::string(family))});
  MergeSelection(format);
}

void QtRichTextBox::SetSelFontSize(double points) {
  if (points <= 0) return;
  QTextCharFormat format;
  format.setFontPointSize(points);
  MergeSelection(format);
}

void QtRichTextBox::SetFont(std::string_view family, double points) {
  const QTextCharFormat format = FontFormat(family, points);
  typing_ = format;
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  all.setCharFormat(format);
}

void QtRichTextBox::SetText(std::string_view text) {
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  cursor.setBlockCharFormat(typing_);
  cursor.insertText(FontText(text), typing_);
  cursor.endEditBlock();
  cursor.setPosition(0);
  setTextCursor(cursor);
}

void QtRichTextBox::SetSelStart(int position) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(std::clamp(position, 0, Length()));
  setTextCursor(cursor);
}

void QtRichTextBox::SetSelLength(int length) {
  QTextCursor cursor = textCursor();
  const int start = cursor.selectionStart();
  cursor.setPosition(start);
  cursor.setPosition(std::clamp(start + std::max(length, 0), start, Length()),
                     QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

std::string QtRichTextBox::Document(int from, int to) const {
  QTextCursor cursor(document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  const QTextCharFormat format = FormatAt(from);
  return RtfDocument(FamilyOf(format), format.fontPointSize(),
                     BytesOfDocument(cursor.selectedText()));
}

std::string QtRichTextBox::SelRTF() const {
  const QTextCursor cursor = textCursor();
  return Document(cursor.selectionStart(), cursor.selectionEnd());
}

std::string QtRichTextBox::TextRTF() const { return Document(0, Length()); }

void QtRichTextBox::SetTextRTF(std::string_view rtf) {
  const std::vector<RtfRun> runs = ReadRtf(rtf);
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  for (const RtfRun& run : runs) {
    QTextCharFormat format = typing_;
    if (!run.font.empty()) format.merge(FontFormat(run.font, 0));
    format.setFontPointSize(run.points);
    if (cursor.position() == 0) cursor.setBlockCharFormat(format);
    cursor.insertText(FontText(run.text), format);
  }
  cursor.endEditBlock();
  cursor.setPosition(0);
  setTextCursor(cursor);
}

}  // namespace lintok
