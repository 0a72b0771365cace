// SPDX-License-Identifier: Apache-2.0
// A drop-down list held in memory.
#pragma once

#include <string>
#include <vector>

#include "core/controls/combo_box.h"

namespace lintok {

class MemoryComboBox final : public ComboBox {
 public:
  void SetEvents(ComboBoxEvents* events) override { events_ = events; }
  void Clear() override;
  void AddItem(std::string_view entry) override { entries_.emplace_back(entry); }
  int ListCount() const override { return static_cast<int>(entries_.size()); }
  std::string List(int index) const override;
  int ListIndex() const override { return index_; }
  void SetListIndex(int index) override;
  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override { text_.assign(text); }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetRedraw(bool redraw) override;
  void SetFocus() override { focus_ = true; }

  // What the user does: choose the entry at `index`; press a key in the list;
  // move the focus elsewhere.
  void Choose(int index) { SetListIndex(index); }
  void Key(int key_code, int shift, int ascii);
  void LoseFocus();

  const std::vector<std::string>& Entries() const { return entries_; }
  bool HasFocus() const { return focus_; }
  bool RedrawOn() const { return redraw_; }
  // Times the redraw was switched off.
  int RedrawSuspensions() const { return redraw_suspensions_; }

 private:
  ComboBoxEvents* events_ = nullptr;
  std::vector<std::string> entries_;
  int index_ = -1;
  std::string text_;
  bool enabled_ = true;
  bool visible_ = true;
  bool redraw_ = true;
  int redraw_suspensions_ = 0;
  bool focus_ = false;
};

}  // namespace lintok
