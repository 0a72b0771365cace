// SPDX-License-Identifier: Apache-2.0
#include "qt/qt_label.h"

#include "qt/byte_text.h"

namespace lintok {

QtLabel::QtLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
}

void QtLabel::SetCaption(std::string_view caption) {
  caption_.assign(caption);
  setText(DisplayText(caption_));
}

void QtLabel::SetToolTip(std::string_view text) {
  tool_tip_.assign(text);
  setToolTip(DisplayText(tool_tip_));
}

}  // namespace lintok
