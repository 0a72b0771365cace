// A text box held in memory, with the standard editing of a single-line box
// (see controls/text_box.h). The user's actions are its public methods.
#pragma once

#include <string>

#include "core/controls/text_box.h"

namespace lintok {

class MemoryTextBox final : public TextBox {
 public:
  void SetEvents(TextBoxEvents* events) override { events_ = events; }
  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override;
  int SelStart() const override { return caret_ < anchor_ ? caret_ : anchor_; }
  void SetSelStart(int position) override;
  int SelLength() const override { return caret_ < anchor_ ? anchor_ - caret_ : caret_ - anchor_; }
  void SetSelLength(int length) override;
  int MaxLength() const override { return max_length_; }
  void SetMaxLength(int length) override { max_length_ = length < 0 ? 0 : length; }
  bool HasFocus() const override { return focus_; }
  void SetFocus() override { focus_ = true; }
  int HelpContextID() const override { return help_topic_; }
  void SetHelpContextID(int topic) override { help_topic_ = topic; }

  // One keystroke: key down with `key_code` and `shift`, then, when the key
  // types a character, key press with `ascii`.
  void Key(int key_code, int shift, int ascii = 0);
  // A mouse click that puts the caret at `position`.
  void Click(int position);
  // A mouse drag from `from` to `to`.
  void Drag(int from, int to);
  // Text put in by the box's own means (a paste): replaces the selection.
  void Paste(std::string_view text);

  // The caret end of the selection (SelStart or SelStart + SelLength).
  int Caret() const { return caret_; }
  void LoseFocus() { focus_ = false; }

 private:
  int Clamp(int position) const;
  void OwnKey(int key_code, int shift);
  void OwnCharacter(int ascii);
  // Replaces the selection by `text` and puts the caret after it.
  void ReplaceSelection(std::string_view text);

  TextBoxEvents* events_ = nullptr;
  std::string text_;
  int anchor_ = 0;
  int caret_ = 0;
  int max_length_ = 0;
  bool focus_ = false;
  int help_topic_ = 0;
};

}  // namespace lintok
