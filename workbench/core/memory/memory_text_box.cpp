#include "core/memory/memory_text_box.h"

#include <algorithm>

#include "core/controls/keys.h"

namespace lintok {

int MemoryTextBox::Clamp(int position) const {
  return std::clamp(position, 0, static_cast<int>(text_.size()));
}

void MemoryTextBox::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  anchor_ = caret_ = 0;
  if (events_ != nullptr) events_->Change();
}

void MemoryTextBox::SetSelStart(int position) { anchor_ = caret_ = Clamp(position); }

void MemoryTextBox::SetSelLength(int length) {
  anchor_ = SelStart();
  caret_ = Clamp(anchor_ + std::max(length, 0));
}

void MemoryTextBox::Key(int key_code, int shift, int ascii) {
  int code = key_code;
  if (events_ != nullptr) events_->KeyDown(code, shift);
  if ((shift & kAltMask) != 0) return;
  if (code != 0) OwnKey(code, shift);
  if (ascii == 0) return;
  int character = ascii;
  if (events_ != nullptr) events_->KeyPress(character);
  if (character != 0) OwnCharacter(character);
}

void MemoryTextBox::OwnKey(int key_code, int shift) {
  const bool extend = (shift & kShiftMask) != 0;
  const int length = static_cast<int>(text_.size());
  const bool selected = anchor_ != caret_;
  switch (key_code) {
    case vk::kLeft:
    case vk::kUp:
      if (!extend && selected) {
        anchor_ = caret_ = SelStart();
      } else {
        caret_ = std::max(caret_ - 1, 0);
        if (!extend) anchor_ = caret_;
      }
      break;
    case vk::kRight:
    case vk::kDown:
      if (!extend && selected) {
        anchor_ = caret_ = SelStart() + SelLength();
      } else {
        caret_ = std::min(caret_ + 1, length);
        if (!extend) anchor_ = caret_;
      }
      break;
    case vk::kHome:
      caret_ = 0;
      if (!extend) anchor_ = caret_;
      break;
    case vk::kEnd:
      caret_ = length;
      if (!extend) anchor_ = caret_;
      break;
    case vk::kDelete:
      if (selected) {
        ReplaceSelection({});
      } else if (caret_ < length) {
        caret_ = anchor_ + 1;
        ReplaceSelection({});
      }
      break;
    default:
      break;
  }
}

void MemoryTextBox::OwnCharacter(int ascii) {
  if (ascii == vk::kBack) {
    if (anchor_ != caret_) {
      ReplaceSelection({});
    } else if (caret_ > 0) {
      anchor_ = caret_ - 1;
      ReplaceSelection({});
    }
    return;
  }
  if (ascii < 32 || ascii > 255) return;
  const int new_length = static_cast<int>(text_.size()) - SelLength() + 1;
  if (max_length_ > 0 && new_length > max_length_) return;
  const char character = static_cast<char>(static_cast<unsigned char>(ascii));
  ReplaceSelection(std::string_view(&character, 1));
}

void MemoryTextBox::ReplaceSelection(std::string_view text) {
  const int start = SelStart();
  const int length = SelLength();
  std::string replaced = text_;
  replaced.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text);
  anchor_ = caret_ = start + static_cast<int>(text.size());
  if (replaced == text_) return;
  text_ = std::move(replaced);
  if (events_ != nullptr) events_->Change();
}

void MemoryTextBox::Click(int position) {
  focus_ = true;
  SetSelStart(position);
  if (events_ != nullptr) events_->MouseDown(1, 0, 0, 0);
  if (events_ != nullptr) events_->MouseUp(1, 0, 0, 0);
}

void MemoryTextBox::Drag(int from, int to) {
  focus_ = true;
  SetSelStart(from);
  if (events_ != nullptr) events_->MouseDown(1, 0, 0, 0);
  caret_ = Clamp(to);
  if (events_ != nullptr) events_->MouseUp(1, 0, 0, 0);
}

void MemoryTextBox::Paste(std::string_view text) {
  std::string_view accepted = text;
  if (max_length_ > 0) {
    const int room = max_length_ - (static_cast<int>(text_.size()) - SelLength());
    accepted = accepted.substr(0, static_cast<std::size_t>(std::max(room, 0)));
  }
  ReplaceSelection(accepted);
}

}  // namespace lintok
