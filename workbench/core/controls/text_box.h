// SPDX-License-Identifier: Apache-2.0
// A single-line text box whose text is 8-bit: one byte a character, so that
// caret positions count bytes.
//
// What every implementation gives the handlers:
// - A keystroke raises KeyDown, then (when the key types a character)
//   KeyPress, then the box's own edit, then Change when the text changed.
//   KeyDown discards the key's own action by setting the code to 0 (a
//   character the key types still arrives at KeyPress); KeyPress refuses the
//   character by setting it to 0 or replaces it by another code.
// - The box's own keys: Left/Up and Right/Down move the caret one character
//   (with a selection and no Shift, to the selection's left or right edge);
//   Home and End go to the start and end; with Shift these move the caret and
//   keep the anchor. Ctrl does not change a move. Delete removes the
//   selection or the character after the caret; Backspace (character 8) the
//   selection or the character before it; characters from 32 up replace the
//   selection. A key held with Alt has no edit of its own.
// - SetText raises Change synchronously when the text differs, and leaves the
//   caret at 0 with nothing selected.
// - The maximum length limits typing only; setting it never cuts the text.
//   0 means no limit.
// - SetSelStart clamps to the text and clears the selection; SetSelLength
//   selects from SelStart on, clamped to the end of the text.
// - A mouse press places the caret and raises MouseDown; a drag extends the
//   selection from the anchor; the release raises MouseUp.
// The editing rules above are controls/text_editing.h, which each box holds.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

class TextBoxEvents {
 public:
  virtual void KeyDown(int& /*key_code*/, int /*shift*/) {}
  virtual void KeyPress(int& /*key_ascii*/) {}
  virtual void Change() {}
  virtual void MouseDown(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}
  virtual void MouseUp(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}

 protected:
  ~TextBoxEvents() = default;
};

class TextBox {
 public:
  virtual ~TextBox() = default;

  // Where the box reports its events; null reports nothing.
  virtual void SetEvents(TextBoxEvents* events) = 0;

  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;

  virtual int SelStart() const = 0;
  virtual void SetSelStart(int position) = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelLength(int length) = 0;

  virtual int MaxLength() const = 0;
  virtual void SetMaxLength(int length) = 0;

  virtual bool HasFocus() const = 0;
  virtual void SetFocus() = 0;

  // Help topic shown for F1 while the box has the focus; 0 = contents.
  virtual int HelpContextID() const = 0;
  virtual void SetHelpContextID(int topic) = 0;
};

}  // namespace lintok
