// The single-line text box over a QLineEdit. The box keeps its text as bytes
// and does its own editing, so that the workbench's key handlers see a key
// go down before the character it types, can discard or replace either, and
// are told of every change; the line edit shows the bytes one character each
// and keeps the caret and the selection.
#pragma once

#include <QLineEdit>
#include <string>

#include "core/controls/text_box.h"

namespace lintok {

class QtTextBox final : public QLineEdit, public TextBox {
 public:
  explicit QtTextBox(QWidget* parent = nullptr);

  void SetEvents(TextBoxEvents* events) override { events_ = events; }
  std::string Text() const override { return bytes_; }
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
  int Caret() const { return cursorPosition(); }
  int Anchor() const;
  int Clamp(int position) const;
  // Shows the bytes and puts the selection from `anchor` to `caret`.
  void Show(int anchor, int caret);
  void Select(int anchor, int caret);
  void OwnKey(int key_code, int shift);
  void OwnCharacter(int ascii);
  // Replaces the selection by `text`, puts the caret after it and reports a change.
  void ReplaceSelection(std::string_view text);
  void RaiseChange();
  void RaiseMouse(bool down, const QMouseEvent& event);

  TextBoxEvents* events_ = nullptr;
  std::string bytes_;
  int max_length_ = 0;
  int help_topic_ = 0;
};

}  // namespace lintok
