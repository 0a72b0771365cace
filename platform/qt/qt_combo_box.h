// SPDX-License-Identifier: Apache-2.0
// The drop-down list over a QComboBox. The list shows the text the workbench
// sets, which need not be one of its entries ("N/A", "None Available"), and
// reports a choice by the user, and a selection made from code, as Click.
// Keys reach the handlers first; a key they discard does nothing, except that
// F4 and Alt with an arrow still open the list.
#pragma once

#include <QComboBox>
#include <string>
#include <vector>

#include "core/controls/combo_box.h"

namespace lintok {

class QtComboBox final : public QComboBox, public ComboBox {
 public:
  explicit QtComboBox(QWidget* parent = nullptr);

  void SetEvents(ComboBoxEvents* events) override { events_ = events; }
  void Clear() override;
  void AddItem(std::string_view entry) override;
  int ListCount() const override { return count(); }
  std::string List(int index) const override;
  int ListIndex() const override { return index_; }
  void SetListIndex(int index) override;
  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override;
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  bool Visible() const override { return !isHidden(); }
  void SetVisible(bool visible) override { setVisible(visible); }
  void SetRedraw(bool redraw) override;
  void SetFocus() override { setFocus(Qt::OtherFocusReason); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Choose(int index);
  // Keeps the list's own current entry on the selected one, without signals.
  void SyncCurrent();

  ComboBoxEvents* events_ = nullptr;
  std::string text_;
  int index_ = -1;
};

}  // namespace lintok
