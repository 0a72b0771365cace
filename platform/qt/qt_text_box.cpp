// SPDX-License-Identifier: Apache-2.0
#include "qt/qt_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>

#include "core/controls/keys.h"
#include "qt/byte_text.h"
#include "qt/twips.h"
#include "qt/virtual_key.h"

namespace lintok {
namespace {

int MouseButtonBits(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

QtTextBox::QtTextBox(QWidget* parent) : QLineEdit(parent) {
  // Everything that changes the text goes through the box's own editing.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAcceptDrops(false);
  setDragEnabled(false);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  // The line edit places the caret and the selection for the mouse (and
  // selects all on a Tab into it); the editing takes them over.
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { TakeSelection(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { TakeSelection(); });
}

void QtTextBox::TakeSelection() {
  if (showing_) return;
  const int caret = cursorPosition();
  int anchor = caret;
  if (hasSelectedText()) anchor = caret == selectionStart() ? selectionEnd() : selectionStart();
  editing_.Select(anchor, caret);
}

void QtTextBox::Show() {
  showing_ = true;
  const QString shown = DisplayText(editing_.Text());
  if (shown != QLineEdit::text()) QLineEdit::setText(shown);
  const int anchor = editing_.Anchor();
  const int caret = editing_.Caret();
  if (anchor == caret) {
    deselect();
    setCursorPosition(caret);
  } else {
    setSelection(anchor, caret - anchor);
  }
  showing_ = false;
}

void QtTextBox::SetText(std::string_view text) {
  editing_.SetText(events_, text);
  Show();
}

void QtTextBox::SetSelStart(int position) {
  editing_.SetSelStart(position);
  Show();
}

void QtTextBox::SetSelLength(int length) {
  editing_.SetSelLength(length);
  Show();
}

bool QtTextBox::event(QEvent* event) {
  // The line edit claims its standard editing keys ahead of shortcuts; the
  // box claims only what it edits, so F1 and the menu keys stay shortcuts.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::AltModifier) && key->key() != Qt::Key_F1 &&
        (TypedCharacter(*key) != 0 || VirtualKeyCode(*key) != 0)) {
      event->accept();
      return true;
    }
    return QWidget::event(event);
  }
  return QLineEdit::event(event);
}

void QtTextBox::keyPressEvent(QKeyEvent* event) {
  const bool handled = editing_.Key(events_, VirtualKeyCode(*event), ShiftState(event->modifiers()),
                                    TypedCharacter(*event));
  Show();
  if (handled) {
    event->accept();
  } else {
    event->ignore();  // held with Alt: left to the menus
  }
}

void QtTextBox::Paste(const QString& text) {
  QString line = text;
  const qsizetype line_end = line.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (line_end >= 0) line.truncate(line_end);
  std::string bytes = BytesOfDisplay(line);
  std::erase(bytes, '\0');
  editing_.Paste(events_, bytes);
  Show();
}

void QtTextBox::RaiseMouse(bool down, const QMouseEvent& event) {
  if (events_ == nullptr) return;
  const int button = MouseButtonBits(event.button());
  const int shift = ShiftState(event.modifiers());
  const auto x = static_cast<float>(PixelsToTwips(event.position().x(), logicalDpiX()));
  const auto y = static_cast<float>(PixelsToTwips(event.position().y(), logicalDpiY()));
  if (down) {
    events_->MouseDown(button, shift, x, y);
  } else {
    events_->MouseUp(button, shift, x, y);
  }
}

void QtTextBox::mousePressEvent(QMouseEvent* event) {
  // The line edit places the caret (and, for the middle button of an X
  // display, would paste: that stays out).
  if (event->button() != Qt::MiddleButton) QLineEdit::mousePressEvent(event);
  RaiseMouse(true, *event);
  Show();
}

void QtTextBox::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) QLineEdit::mouseMoveEvent(event);
}

void QtTextBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) QLineEdit::mouseReleaseEvent(event);
  RaiseMouse(false, *event);
  Show();
}

void QtTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click selects a word; it is no new press.
  if (event->button() == Qt::LeftButton) QLineEdit::mouseDoubleClickEvent(event);
}

void QtTextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  const bool selected = SelLength() > 0;
  const QString clipboard_text = QGuiApplication::clipboard()->text();
  QAction* cut = menu.addAction(tr("Cu&t"));
  QAction* copy = menu.addAction(tr("&Copy"));
  QAction* paste = menu.addAction(tr("&Paste"));
  QAction* erase = menu.addAction(tr("&Delete"));
  menu.addSeparator();
  QAction* select_all = menu.addAction(tr("Select &All"));
  cut->setEnabled(selected);
  copy->setEnabled(selected);
  erase->setEnabled(selected);
  paste->setEnabled(!clipboard_text.isEmpty());
  select_all->setEnabled(!editing_.Text().empty());
  QAction* chosen = menu.exec(event->globalPos());
  if (chosen == nullptr) return;
  if (chosen == cut || chosen == copy) QGuiApplication::clipboard()->setText(selectedText());
  if (chosen == cut || chosen == erase) editing_.ReplaceSelection(events_, {});
  if (chosen == paste) Paste(QGuiApplication::clipboard()->text());
  if (chosen == select_all) editing_.Select(0, static_cast<int>(editing_.Text().size()));
  Show();
}

void QtTextBox::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }

void QtTextBox::dropEvent(QDropEvent* event) { event->ignore(); }

}  // namespace lintok
