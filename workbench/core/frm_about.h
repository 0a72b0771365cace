// SPDX-License-Identifier: Apache-2.0
// The two About windows: a caption, a bold heading line and a read-only body.
#pragma once

#include <string>
#include <string_view>

#include "core/controls/label.h"
#include "core/controls/text_box.h"
#include "core/controls/window.h"

namespace lintok {

struct AboutTexts {
  std::string_view caption;
  std::string_view heading;
  std::string_view body;  // lines joined by CR LF
};

// Opened from the Help menu's About command.
extern const AboutTexts kAboutProgram;
// Opened by a click on the program's icon.
extern const AboutTexts kAboutMaker;

class frmAbout {
 public:
  frmAbout(const AboutTexts& texts, Window& form, Label& txtAbout1, TextBox& Text1);

  void Form_Load();
  // Shows the window, modal.
  void Show() { form_.ShowModal(); }
  void cmdAboutOk_Click() { form_.Hide(); }

 private:
  const AboutTexts& texts_;
  Window& form_;
  Label& txtAbout1;
  TextBox& Text1;
};

}  // namespace lintok
