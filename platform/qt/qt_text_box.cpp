#include "qt/qt_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <algorithm>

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
}

int QtTextBox::Clamp(int position) const {
  return std::clamp(position, 0, static_cast<int>(bytes_.size()));
}

int QtTextBox::Anchor() const {
  if (!hasSelectedText()) return cursorPosition();
  return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

int QtTextBox::SelStart() const { return std::min(Anchor(), Caret()); }

int QtTextBox::SelLength() const { return std::abs(Anchor() - Caret()); }

void QtTextBox::Select(int anchor, int caret) {
  anchor = Clamp(anchor);
  caret = Clamp(caret);
  if (anchor == caret) {
    deselect();
    setCursorPosition(caret);
  } else {
    setSelection(anchor, caret - anchor);
  }
}

void QtTextBox::Show(int anchor, int caret) {
  const QString shown = DisplayText(bytes_);
  if (shown != QLineEdit::text()) QLineEdit::setText(shown);
  Select(anchor, caret);
}

void QtTextBox::SetText(std::string_view text) {
  if (text == bytes_) return;
  bytes_.assign(text);
  Show(0, 0);
  RaiseChange();
}

void QtTextBox::SetSelStart(int position) { Select(position, position); }

void QtTextBox::SetSelLength(int length) {
  const int start = SelStart();
  Select(start, start + std::max(length, 0));
}

void QtTextBox::RaiseChange() {
  if (events_ != nullptr) events_->Change();
}

void QtTextBox::ReplaceSelection(std::string_view text) {
  const int start = SelStart();
  const int length = SelLength();
  std::string replaced = bytes_;
  replaced.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text);
  const int caret = start + static_cast<int>(text.size());
  if (replaced == bytes_) {
    Select(caret, caret);
    return;
  }
  bytes_ = std::move(replaced);
  Show(caret, caret);
  RaiseChange();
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
  const int shift = ShiftState(event->modifiers());
  int key_code = VirtualKeyCode(*event);
  if (events_ != nullptr) events_->KeyDown(key_code, shift);
  if (shift & kAltMask) {
    event->ignore();  // left to the menus
    return;
  }
  if (key_code != 0) OwnKey(key_code, shift);
  int character = TypedCharacter(*event);
  if (character != 0) {
    if (events_ != nullptr) events_->KeyPress(character);
    if (character != 0) OwnCharacter(character);
  }
  event->accept();
}

void QtTextBox::OwnKey(int key_code, int shift) {
  const bool extend = (shift & kShiftMask) != 0;
  const int length = static_cast<int>(bytes_.size());
  int anchor = Anchor();
  int caret = Caret();
  const bool selected = anchor != caret;
  switch (key_code) {
    case vk::kLeft:
    case vk::kUp:
      if (!extend && selected) {
        anchor = caret = std::min(anchor, caret);
      } else {
        caret = std::max(caret - 1, 0);
        if (!extend) anchor = caret;
      }
      break;
    case vk::kRight:
    case vk::kDown:
      if (!extend && selected) {
        anchor = caret = std::max(anchor, caret);
      } else {
        caret = std::min(caret + 1, length);
        if (!extend) anchor = caret;
      }
      break;
    case vk::kHome:
      caret = 0;
      if (!extend) anchor = caret;
      break;
    case vk::kEnd:
      caret = length;
      if (!extend) anchor = caret;
      break;
    case vk::kDelete:
      if (!selected) {
        if (caret >= length) return;
        Select(caret, caret + 1);
      }
      ReplaceSelection({});
      return;
    default:
      return;
  }
  Select(anchor, caret);
}

void QtTextBox::OwnCharacter(int ascii) {
  if (ascii == vk::kBack) {
    if (SelLength() == 0) {
      const int caret = Caret();
      if (caret == 0) return;
      Select(caret - 1, caret);
    }
    ReplaceSelection({});
    return;
  }
  if (ascii < 32 || ascii > 255) return;
  const int new_length = static_cast<int>(bytes_.size()) - SelLength() + 1;
  if (max_length_ > 0 && new_length > max_length_) return;
  const char byte = static_cast<char>(static_cast<unsigned char>(ascii));
  ReplaceSelection(std::string_view(&byte, 1));
}

void QtTextBox::Paste(const QString& text) {
  QString line = text;
  const qsizetype line_end = line.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (line_end >= 0) line.truncate(line_end);
  std::string bytes = BytesOfDisplay(line);
  std::erase(bytes, '\0');
  if (max_length_ > 0) {
    const int room = std::max(max_length_ - (static_cast<int>(bytes_.size()) - SelLength()), 0);
    if (static_cast<int>(bytes.size()) > room) bytes.resize(static_cast<std::size_t>(room));
  }
  ReplaceSelection(bytes);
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
}

void QtTextBox::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) QLineEdit::mouseMoveEvent(event);
}

void QtTextBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) QLineEdit::mouseReleaseEvent(event);
  RaiseMouse(false, *event);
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
  select_all->setEnabled(!bytes_.empty());
  QAction* chosen = menu.exec(event->globalPos());
  if (chosen == nullptr) return;
  if (chosen == cut || chosen == copy) QGuiApplication::clipboard()->setText(selectedText());
  if (chosen == cut || chosen == erase) ReplaceSelection({});
  if (chosen == paste) Paste(QGuiApplication::clipboard()->text());
  if (chosen == select_all) Select(0, static_cast<int>(bytes_.size()));
}

void QtTextBox::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }

void QtTextBox::dropEvent(QDropEvent* event) { event->ignore(); }

}  // namespace lintok
