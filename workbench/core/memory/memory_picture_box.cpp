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
  x_ = y_ = 0;
  ++clearings_;
}

void MemoryPictureBox::Print(std::string_view text) {
  drawing_.push_back({font_, size_, x_, y_, std::string(text)});
  y_ += TextHeight(text);
  x_ = 0;
}

}  // namespace lintok
