// SPDX-License-Identifier: Apache-2.0
// The single-line text box over a QLineEdit. The box edits its bytes with
// the editing of controls/text_editing.h, so that the workbench's key
// handlers see a key go down before the character it types, can discard or
// replace either, and are told of every change; the line edit shows the bytes
// one character each, with the caret and the selection, and places them for
// the mouse.
#pragma once

#include <QLineEdit>
#include <string>

#include "core/controls/text_box.h"
#include "core/controls/text_editing.h"

namespace lintok {

class QtTextBox final : public QLineEdit, public TextBox {
 public:
  explicit QtTextBox(QWidget* parent = nullptr);

  void SetEvents(TextBoxEvents* events) override { events_ = events; }
  std::string Text() const override { return editing_.Text(); }
  void SetText(std::string_view text) override;
  int SelStart() const override { return editing_.SelStart(); }
  void SetSelStart(int position) override;
  int SelLength() const override { return editing_.SelLength(); }
  void SetSelLength(int length) override;
  int MaxLength() const override { return editing_.MaxLength(); }
  void SetMaxLength(int length) override { editing_.SetMaxLength(length); }
  bool HasFocus() const override { return hasFocus(); }
  void SetFocus() override { setFocus(Qt::OtherFocusReason); }
  int HelpContextID() const override { return help_topic_; }
  void SetHelpContextID(int topic) override { help_topic_ = topic; }

  // Text put in by the box's own means (its context menu's Paste): the first
  // line of `text` in bytes, replacing the selection, as far as the maximum
  // length allows.
  void Paste(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Shows the bytes, the caret and the selection of the editing.
  void Show();
  // Takes the caret and the selection the line edit has placed by itself.
  void TakeSelection();
  void RaiseMouse(bool down, const QMouseEvent& event);

  TextBoxEvents* events_ = nullptr;
  TextEditing editing_;
  bool showing_ = false;
  int help_topic_ = 0;
};

}  // namespace lintok
