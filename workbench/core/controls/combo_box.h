// SPDX-License-Identifier: Apache-2.0
// A drop-down list with an editable text line.
//
// Selecting an entry from code (SetListIndex) raises Click, as a choice by
// the user does; adding entries, clearing and setting the shown text do not.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

class ComboBoxEvents {
 public:
  virtual void Click() {}
  virtual void KeyDown(int& /*key_code*/, int /*shift*/) {}
  virtual void KeyPress(int& /*key_ascii*/) {}
  virtual void LostFocus() {}

 protected:
  ~ComboBoxEvents() = default;
};

class ComboBox {
 public:
  virtual ~ComboBox() = default;

  virtual void SetEvents(ComboBoxEvents* events) = 0;

  // Removes every entry and empties the text; no entry is selected.
  virtual void Clear() = 0;
  virtual void AddItem(std::string_view entry) = 0;
  virtual int ListCount() const = 0;
  // The entry at `index`; empty outside the list.
  virtual std::string List(int index) const = 0;

  // The selected entry, -1 for none.
  virtual int ListIndex() const = 0;
  // Selects the entry at `index` and shows its text, then raises Click; an
  // index outside the list selects nothing and raises nothing.
  virtual void SetListIndex(int index) = 0;

  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;

  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // Off while the list is refilled, on afterwards.
  virtual void SetRedraw(bool redraw) = 0;
  virtual void SetFocus() = 0;
};

}  // namespace lintok
