// SPDX-License-Identifier: Apache-2.0
#include "core/memory/memory_text_box.h"

namespace lintok {

void MemoryTextBox::Click(int position) {
  focus_ = true;
  editing_.SetSelStart(position);
  if (events_ != nullptr) events_->MouseDown(1, 0, 0, 0);
  if (events_ != nullptr) events_->MouseUp(1, 0, 0, 0);
}

void MemoryTextBox::Drag(int from, int to) {
  focus_ = true;
  editing_.SetSelStart(from);
  if (events_ != nullptr) events_->MouseDown(1, 0, 0, 0);
  editing_.Select(editing_.Anchor(), to);
  if (events_ != nullptr) events_->MouseUp(1, 0, 0, 0);
}

}  // namespace lintok
