// SPDX-License-Identifier: Apache-2.0
#include "qt/qt_read_only_text_box.h"

#include <QTextCursor>
#include <algorithm>

#include "qt/byte_text.h"

namespace lintok {
namespace {

// The shown text: each line break (CR LF, or a lone CR or LF) one new line.
QString Lines(std::string_view text) {
  QString shown;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    shown += DisplayText(text.substr(start, i - start));
    shown += QLatin1Char('\n');
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  shown += DisplayText(text.substr(start));
  return shown;
}

}  // namespace

QtReadOnlyTextBox::QtReadOnlyTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void QtReadOnlyTextBox::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  setPlainText(Lines(text_));
  if (events_ != nullptr) events_->Change();
}

int QtReadOnlyTextBox::SelStart() const { return textCursor().selectionStart(); }

int QtReadOnlyTextBox::SelLength() const {
  const QTextCursor cursor = textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void QtReadOnlyTextBox::SetSelStart(int position) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(std::clamp(position, 0, static_cast<int>(toPlainText().size())));
  setTextCursor(cursor);
}

void QtReadOnlyTextBox::SetSelLength(int length) {
  QTextCursor cursor = textCursor();
  const int start = cursor.selectionStart();
  const int end =
      std::clamp(start + std::max(length, 0), start, static_cast<int>(toPlainText().size()));
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

}  // namespace lintok
