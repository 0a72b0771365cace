// A label held in memory.
#pragma once

#include "controls/label.h"

namespace lintok {

class MemoryLabel final : public Label {
 public:
  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view caption) override { caption_.assign(caption); }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }

 private:
  std::string caption_;
  bool visible_ = true;
};

}  // namespace lintok
