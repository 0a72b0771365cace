// SPDX-License-Identifier: Apache-2.0
#include "core/memory/memory_combo_box.h"

namespace lintok {

void MemoryComboBox::Clear() {
  entries_.clear();
  index_ = -1;
  text_.clear();
}

std::string MemoryComboBox::List(int index) const {
  if (index < 0 || index >= ListCount()) return {};
  return entries_[static_cast<std::size_t>(index)];
}

void MemoryComboBox::SetListIndex(int index) {
  if (index < 0 || index >= ListCount()) {
    index_ = -1;
    return;
  }
  index_ = index;
  text_ = entries_[static_cast<std::size_t>(index)];
  if (events_ != nullptr) events_->Click();
}

void MemoryComboBox::SetRedraw(bool redraw) {
  if (!redraw && redraw_) ++redraw_suspensions_;
  redraw_ = redraw;
}

void MemoryComboBox::Key(int key_code, int shift, int ascii) {
  int code = key_code;
  if (events_ != nullptr) events_->KeyDown(code, shift);
  if (ascii == 0) return;
  int character = ascii;
  if (events_ != nullptr) events_->KeyPress(character);
  if (character >= 32 && character <= 255) text_ += static_cast<char>(character);
}

void MemoryComboBox::LoseFocus() {
  focus_ = false;
  if (events_ != nullptr) events_->LostFocus();
}

}  // namespace lintok
