// SPDX-License-Identifier: Apache-2.0
// A window held in memory. A modal showing runs the action given for it (a
// test answers the window there) and ends when the window is hidden or the
// action returns.
#pragma once

#include <functional>
#include <string>

#include "core/controls/window.h"

namespace lintok {

class MemoryWindow final : public Window {
 public:
  void SetCaption(std::string_view caption) override { caption_.assign(caption); }
  void Show() override { visible_ = true; }
  void ShowModal() override {
    visible_ = true;
    ++modal_showings_;
    if (on_modal_) on_modal_();
    visible_ = false;
  }
  void Hide() override { visible_ = false; }

  void OnModal(std::function<void()> action) { on_modal_ = std::move(action); }
  const std::string& Caption() const { return caption_; }
  bool Visible() const { return visible_; }
  int ModalShowings() const { return modal_showings_; }

 private:
  std::function<void()> on_modal_;
  std::string caption_;
  bool visible_ = false;
  int modal_showings_ = 0;
};

}  // namespace lintok
