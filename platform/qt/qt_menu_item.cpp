// SPDX-License-Identifier: Apache-2.0
#include "qt/qt_menu_item.h"

#include "qt/byte_text.h"

namespace lintok {

QtMenuItem::QtMenuItem(QAction& action) : action_(action) {
  caption_ = BytesOfDisplay(action_.text());
}

void QtMenuItem::SetCaption(std::string_view caption) {
  caption_.assign(caption);
  action_.setText(DisplayText(caption_));
}

void QtMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  if (checked) action_.setCheckable(true);
  action_.setChecked(checked);
}

void QtMenuItem::OnClick(std::function<void()> handler) {
  QObject::connect(&action_, &QAction::triggered, &action_, [this, handler = std::move(handler)] {
    action_.setChecked(checked_);  // the handler decides the check mark
    handler();
  });
}

}  // namespace lintok
