// SPDX-License-Identifier: Apache-2.0
#include "core/frm_about.h"

namespace lintok {

const AboutTexts kAboutProgram{"About Orvane Barcode Fonts", "Bar Code Font demonstration program",
                               "This demonstration program's intended purpose is to \r\n"
                               "promote the use of barcode by providing information \r\n"
                               "on a variety of popular barcode symbologies and to\r\n"
                               "assist with the application and use of Orvane's Bar\r\n"
                               "Code DLL's and TrueType bar code fonts."};

const AboutTexts kAboutMaker{"About Orvane Barcode Systems", " Bar Code by Orvane",
                             "Orvane Barcode Systems\r\n"
                             "Unit 4, Harbour Works\r\n"
                             "Quay Road\r\n"
                             "Fax: +00 000 000 0000\r\n"
                             "Fax: +00 000 000 0001\r\n"
                             "E-mail: barcode@orvane.example"};

frmAbout::frmAbout(const AboutTexts& texts, Window& form, Label& heading, TextBox& body)
    : texts_(texts), form_(form), txtAbout1(heading), Text1(body) {}

void frmAbout::Form_Load() {
  form_.SetCaption(texts_.caption);
  txtAbout1.SetCaption(texts_.heading);
  Text1.SetText(texts_.body);
}

}  // namespace lintok
