// SPDX-License-Identifier: Apache-2.0
// The widgets of an About window: the program's icon, a bold heading line,
// a read-only body and an "OK" button.
#pragma once

#include "core/frm_about.h"
#include "qt/qt_button.h"
#include "qt/qt_dialog_window.h"
#include "qt/qt_label.h"
#include "qt/qt_read_only_text_box.h"

namespace lintok {

class AboutWindow final : public QtDialogWindow {
 public:
  explicit AboutWindow(QWidget* owner, const char* name);

  QtLabel& txtAbout1() { return *txtAbout1_; }
  QtReadOnlyTextBox& Text1() { return *Text1_; }
  void Connect(frmAbout& form);

 private:
  QtLabel* txtAbout1_ = nullptr;
  QtReadOnlyTextBox* Text1_ = nullptr;
  QtButton* cmdAboutOk_ = nullptr;
};

}  // namespace lintok
