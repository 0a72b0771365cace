// SPDX-License-Identifier: Apache-2.0
// The editing of a single-line text box of 8-bit text, as a value: the text,
// the selection from its anchor to the caret, the maximum length, and what a
// keystroke or a paste does to them, with the events the box reports on the
// way (the rules of controls/text_box.h). A box holds one and shows it.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

class TextBoxEvents;

class TextEditing {
 public:
  const std::string& Text() const { return text_; }
  int Anchor() const { return anchor_; }
  int Caret() const { return caret_; }
  int SelStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  int SelLength() const { return caret_ < anchor_ ? anchor_ - caret_ : caret_ - anchor_; }
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int length) { max_length_ = length < 0 ? 0 : length; }

  // Replaces the text and puts the caret at 0, reporting Change to `events`
  // (which may be null); the same text changes nothing.
  void SetText(TextBoxEvents* events, std::string_view text);
  // The caret at `position`, nothing selected.
  void SetSelStart(int position);
  // Selects `length` characters from SelStart on.
  void SetSelLength(int length);
  // Selects from `anchor` to `caret`; each is clamped to the text.
  void Select(int anchor, int caret);

  // One keystroke: KeyDown, the key's own move or deletion unless KeyDown
  // discarded it, then, when the key types `ascii` (not 0), KeyPress and the
  // character's own edit unless KeyPress refused it. A key held with Alt
  // stops after KeyDown; the result is then false (the key is left to others).
  bool Key(TextBoxEvents* events, int key_code, int shift, int ascii);
  // Text put in by the box's own means: replaces the selection with as much
  // of `text` as the maximum length leaves room for.
  void Paste(TextBoxEvents* events, std::string_view text);
  // Replaces the selection by `text` and puts the caret after it; Change
  // when the text is then different.
  void ReplaceSelection(TextBoxEvents* events, std::string_view text);

 private:
  int Clamp(int position) const;
  void OwnKey(TextBoxEvents* events, int key_code, int shift);
  void OwnCharacter(TextBoxEvents* events, int ascii);

  std::string text_;
  int anchor_ = 0;
  int caret_ = 0;
  int max_length_ = 0;
};

}  // namespace lintok
