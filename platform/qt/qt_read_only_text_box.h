// SPDX-License-Identifier: Apache-2.0
// A read-only, multi-line text box over a QPlainTextEdit: the text of the
// message window and of the About windows. Line breaks in the text are
// carriage return and line feed; the user can select and copy, not edit.
#pragma once

#include <QPlainTextEdit>
#include <string>

#include "core/controls/text_box.h"

namespace lintok {

class QtReadOnlyTextBox final : public QPlainTextEdit, public TextBox {
 public:
  explicit QtReadOnlyTextBox(QWidget* parent = nullptr);

  void SetEvents(TextBoxEvents* events) override { events_ = events; }
  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override;
  int SelStart() const override;
  void SetSelStart(int position) override;
  int SelLength() const override;
  void SetSelLength(int length) override;
  int MaxLength() const override { return max_length_; }
  void SetMaxLength(int length) override { max_length_ = length < 0 ? 0 : length; }
  bool HasFocus() const override { return hasFocus(); }
  void SetFocus() override { setFocus(Qt::OtherFocusReason); }
  int HelpContextID() const override { return help_topic_; }
  void SetHelpContextID(int topic) override { help_topic_ = topic; }

 private:
  TextBoxEvents* events_ = nullptr;
  std::string text_;
  int max_length_ = 0;
  int help_topic_ = 0;
};

}  // namespace lintok
