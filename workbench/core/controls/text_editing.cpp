// SPDX-License-Identifier: Apache-2.0
#include "core/controls/text_editing.h"

#include <algorithm>

#include "core/controls/keys.h"
#include "core/controls/text_box.h"

namespace lintok {

int TextEditing::Clamp(int position) const {
  return std::clamp(position, 0, static_cast<int>(text_.size()));
}

void TextEditing::SetText(TextBoxEvents* events, std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  anchor_ = caret_ = 0;
  if (events != nullptr) events->Change();
}

void TextEditing::SetSelStart(int position) { anchor_ = caret_ = Clamp(position); }

void TextEditing::SetSelLength(int length) {
  const int start = SelStart();
  Select(start, start + std::clamp(length, 0, static_cast<int>(text_.size()) - start));
}

void TextEditing::Select(int anchor, int caret) {
  anchor_ = Clamp(anchor);
  caret_ = Clamp(caret);
}

bool TextEditing::Key(TextBoxEvents* events, int key_code, int shift, int ascii) {
  int code = key_code;
  if (events != nullptr) events->KeyDown(code, shift);
  if ((shift & kAltMask) != 0) return false;
  if (code != 0) OwnKey(events, code, shift);
  if (ascii == 0) return true;
  int character = ascii;
  if (events != nullptr) events->KeyPress(character);
  if (character != 0) OwnCharacter(events, character);
  return true;
}

void TextEditing::OwnKey(TextBoxEvents* events, int key_code, int shift) {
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
        ReplaceSelection(events, {});
      } else if (caret_ < length) {
        caret_ = anchor_ + 1;
        ReplaceSelection(events, {});
      }
      break;
    default:
      break;
  }
}

void TextEditing::OwnCharacter(TextBoxEvents* events, int ascii) {
  if (ascii == vk::kBack) {
    if (anchor_ != caret_) {
      ReplaceSelection(events, {});
    } else if (caret_ > 0) {
      anchor_ = caret_ - 1;
      ReplaceSelection(events, {});
    }
    return;
  }
  if (ascii < 32 || ascii > 255) return;
  const int new_length = static_cast<int>(text_.size()) - SelLength() + 1;
  if (max_length_ > 0 && new_length > max_length_) return;
  const char character = static_cast<char>(static_cast<unsigned char>(ascii));
  ReplaceSelection(events, std::string_view(&character, 1));
}

void TextEditing::Paste(TextBoxEvents* events, std::string_view text) {
  std::string_view accepted = text;
  if (max_length_ > 0) {
    const int room = max_length_ - (static_cast<int>(text_.size()) - SelLength());
    accepted = accepted.substr(0, static_cast<std::size_t>(std::max(room, 0)));
  }
  ReplaceSelection(events, accepted);
}

void TextEditing::ReplaceSelection(TextBoxEvents* events, std::string_view text) {
  const int start = SelStart();
  const int length = SelLength();
  std::string replaced = text_;
  replaced.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), text);
  anchor_ = caret_ = start + static_cast<int>(text.size());
  if (replaced == text_) return;
  text_ = std::move(replaced);
  if (events != nullptr) events->Change();
}

}  // namespace lintok
