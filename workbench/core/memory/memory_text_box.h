// SPDX-License-Identifier: Apache-2.0
// A text box held in memory: the editing of controls/text_editing.h, with the
// user's actions as its public methods.
#pragma once

#include <string>

#include "core/controls/text_box.h"
#include "core/controls/text_editing.h"

namespace lintok {

class MemoryTextBox final : public TextBox {
 public:
  void SetEvents(TextBoxEvents* events) override { events_ = events; }
  std::string Text() const override { return editing_.Text(); }
  void SetText(std::string_view text) override { editing_.SetText(events_, text); }
  int SelStart() const override { return editing_.SelStart(); }
  void SetSelStart(int position) override { editing_.SetSelStart(position); }
  int SelLength() const override { return editing_.SelLength(); }
  void SetSelLength(int length) override { editing_.SetSelLength(length); }
  int MaxLength() const override { return editing_.MaxLength(); }
  void SetMaxLength(int length) override { editing_.SetMaxLength(length); }
  bool HasFocus() const override { return focus_; }
  void SetFocus() override { focus_ = true; }
  int HelpContextID() const override { return help_topic_; }
  void SetHelpContextID(int topic) override { help_topic_ = topic; }

  // One keystroke: key down with `key_code` and `shift`, then, when the key
  // types a character, key press with `ascii`.
  void Key(int key_code, int shift, int ascii = 0) {
    editing_.Key(events_, key_code, shift, ascii);
  }
  // A mouse click that puts the caret at `position`.
  void Click(int position);
  // A mouse drag from `from` to `to`.
  void Drag(int from, int to);
  // Text put in by the box's own means (a paste): replaces the selection.
  void Paste(std::string_view text) { editing_.Paste(events_, text); }

  // The caret end of the selection (SelStart or SelStart + SelLength).
  int Caret() const { return editing_.Caret(); }
  void LoseFocus() { focus_ = false; }

 private:
  TextBoxEvents* events_ = nullptr;
  TextEditing editing_;
  bool focus_ = false;
  int help_topic_ = 0;
};

}  // namespace lintok
