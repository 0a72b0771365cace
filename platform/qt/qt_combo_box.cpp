// SPDX-License-Identifier: Apache-2.0
#include "qt/qt_combo_box.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "qt/byte_text.h"
#include "qt/virtual_key.h"

namespace lintok {

QtComboBox::QtComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::activated, this, [this](int index) { Choose(index); });
}

void QtComboBox::Clear() {
  const QSignalBlocker block(this);
  clear();
  index_ = -1;
  text_.clear();
  update();
}

void QtComboBox::AddItem(std::string_view entry) {
  const QSignalBlocker block(this);
  addItem(DisplayText(entry));
  SyncCurrent();
}

std::string QtComboBox::List(int index) const {
  if (index < 0 || index >= count()) return {};
  return BytesOfDisplay(itemText(index));
}

void QtComboBox::SyncCurrent() {
  const QSignalBlocker block(this);
  setCurrentIndex(index_ >= 0 && index_ < count() ? index_ : (count() > 0 ? 0 : -1));
}

void QtComboBox::SetListIndex(int index) {
  if (index < 0 || index >= count()) {
    index_ = -1;
    SyncCurrent();
    return;
  }
  Choose(index);
}

void QtComboBox::Choose(int index) {
  if (index < 0 || index >= count()) return;
  index_ = index;
  text_ = List(index);
  SyncCurrent();
  update();
  if (events_ != nullptr) events_->Click();
}

void QtComboBox::SetText(std::string_view text) {
  text_.assign(text);
  update();
}

void QtComboBox::SetRedraw(bool redraw) {
  setUpdatesEnabled(redraw);
  if (redraw) update();
}

void QtComboBox::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText = DisplayText(text_);
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void QtComboBox::keyPressEvent(QKeyEvent* event) {
  const int shift = ShiftState(event->modifiers());
  int key_code = VirtualKeyCode(*event);
  if (events_ != nullptr) events_->KeyDown(key_code, shift);
  const bool opens_list =
      event->key() == Qt::Key_F4 || ((event->modifiers() & Qt::AltModifier) &&
                                     (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up));
  if (opens_list) {
    showPopup();
    event->accept();
    return;
  }
  if (key_code == 0) {
    event->accept();
    return;
  }
  int character = TypedCharacter(*event);
  if (character != 0) {
    if (events_ != nullptr) events_->KeyPress(character);
    if (character == 0) {
      event->accept();
      return;
    }
  }
  QComboBox::keyPressEvent(event);
}

void QtComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason && events_ != nullptr) events_->LostFocus();
}

void QtComboBox::wheelEvent(QWheelEvent* event) {
  // The wheel does not change the choice; choosing is done in the list.
  event->ignore();
}

}  // namespace lintok
