// SPDX-License-Identifier: Apache-2.0
#include "core/memory/memory_picture_box.h"

namespace lintok {

MemoryPictureBox::MemoryPictureBox(double width, double height)
    : width_(width),
      height_(height),
      measure_([](std::string_view, double size, std::string_view text) {
        return size * 12 * static_cast<double>(text.size());
      }) {}

void MemoryPictureBox::Cls() {
  drawing_.clear();
  state_.Cleared();
  ++clearings_;
}

void MemoryPictureBox::Print(std::string_view text) {
  drawing_.push_back({state_.FontName(), state_.FontSize(), state_.CurrentX(), state_.CurrentY(),
                      std::string(text)});
  state_.LinePrinted(TextHeight(text));
}

}  // namespace lintok
