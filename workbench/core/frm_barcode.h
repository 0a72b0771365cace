// SPDX-License-Identifier: Apache-2.0
// frmBarcode: the modal dialog in which the user picks the symbology, its
// option, the barcode font and, for EAN/UPC, a size. It writes the settings
// record while the user chooses, commits on Select and restores on Cancel.
#pragma once

#include <string>

#include "core/controls/button.h"
#include "core/controls/combo_box.h"
#include "core/controls/label.h"
#include "core/controls/menu_item.h"
#include "core/controls/window.h"
#include "core/frm_warning.h"
#include "core/services/font_families.h"
#include "core/services/key_sender.h"
#include "core/settings.h"

namespace lintok {

struct frmBarcodeControls {
  Window& Form;
  ComboBox& cmboBarcode;
  ComboBox& cmboOptions;
  ComboBox& cmboFont;
  ComboBox& cmboSize;
  Label& TextSize;  // point size of the chosen font
  Button& cmdHelp;
  Button& cmdCancel;
  Button& cmdExit;  // "&Select"
};

// The main window's menu items that the symbology choice adjusts.
struct frmBarcodeMenus {
  MenuItem& mnuMeta;
  MenuItem& mnuHrc;
  MenuItem& mnuLoc;
};

class frmBarcode {
 public:
  // The settings the dialog commits and restores: the six of its choices and
  // the start subset that the Code 128 options write beside them.
  struct Choice {
    int Symbology = 1;
    int DLLNo = 0;
    Code128Subset SubsetNo = Code128Subset::kNone;
    bool ExtendedSet = false;
    int BarFontSize = 36;
    std::string BarFontName;
    Code128Subset StartSubset = Code128Subset::kNone;
  };

  frmBarcode(Settings& settings, const frmBarcodeControls& controls, const frmBarcodeMenus& menus,
             const FontFamilies& fonts, KeySender& keys, frmWarning& warning);
  ~frmBarcode();
  frmBarcode(const frmBarcode&) = delete;
  frmBarcode& operator=(const frmBarcode&) = delete;

  // Help topic of the chosen row.
  int HelpContextID = 200;

  // Shows the dialog, modal; it returns once Select or Cancel hid it.
  void Show() { c_.Form.ShowModal(); }

  void Form_Load();
  void Form_Activate();
  void LoadFonts(int dll_no, int symbology);
  void cmboBarcode_Click();
  void cmboOptions_Click();
  void cmboFont_Click();
  void cmboSize_Click();
  void cmdExit_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();
  // The lists take no typing.
  static void cmbo_KeyDown(int& key_code, int /*shift*/) { key_code = 0; }
  static void cmbo_KeyPress(int& key_ascii) { key_ascii = 0; }

  const Choice& Pending() const { return pending_; }
  const Choice& Saved() const { return saved_; }
  int HelpButtonTopic() const { return help_topic_; }

 private:
  class ListEvents final : public ComboBoxEvents {
   public:
    ListEvents(frmBarcode& form, void (frmBarcode::*click)(), bool typing)
        : form_(form), click_(click), typing_(typing) {}
    void Click() override { (form_.*click_)(); }
    void KeyDown(int& key_code, int shift) override {
      if (!typing_) cmbo_KeyDown(key_code, shift);
    }
    void KeyPress(int& key_ascii) override {
      if (!typing_) cmbo_KeyPress(key_ascii);
    }

   private:
    frmBarcode& form_;
    void (frmBarcode::*click_)();
    bool typing_;
  };

  Choice Current() const;
  void Restore(const Choice& choice);

  Settings& s_;
  frmBarcodeControls c_;
  frmBarcodeMenus menus_;
  const FontFamilies& fonts_;
  KeySender& keys_;
  frmWarning& warning_;
  Choice pending_;
  Choice saved_;
  int saved_help_ = 200;
  int help_topic_ = 200;  // topic the Help button gives
  ListEvents barcode_events_{*this, &frmBarcode::cmboBarcode_Click, false};
  ListEvents options_events_{*this, &frmBarcode::cmboOptions_Click, false};
  ListEvents font_events_{*this, &frmBarcode::cmboFont_Click, false};
  ListEvents size_events_{*this, &frmBarcode::cmboSize_Click, true};
};

}  // namespace lintok
