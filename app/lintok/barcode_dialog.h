// SPDX-License-Identifier: Apache-2.0
// The widgets of the selection dialog frmBarcode: its lists, the point-size
// box, the size list on top of it, and the Help, Cancel and Select buttons,
// laid out in twips. Its handlers are frmBarcode's.
#pragma once

#include "core/frm_barcode.h"
#include "qt/qt_button.h"
#include "qt/qt_combo_box.h"
#include "qt/qt_dialog_window.h"
#include "qt/qt_label.h"

namespace lintok {

class BarcodeDialog final : public QtDialogWindow {
 public:
  explicit BarcodeDialog(QWidget* owner);

  frmBarcodeControls Controls();
  void Connect(frmBarcode& form);

  QtComboBox& cmboBarcode() { return *cmboBarcode_; }
  QtComboBox& cmboOptions() { return *cmboOptions_; }
  QtComboBox& cmboFont() { return *cmboFont_; }
  QtComboBox& cmboSize() { return *cmboSize_; }
  QtLabel& TextSize() { return *TextSize_; }
  QtButton& cmdExit() { return *cmdExit_; }

 private:
  QtComboBox* cmboBarcode_ = nullptr;
  QtComboBox* cmboOptions_ = nullptr;
  QtComboBox* cmboFont_ = nullptr;
  QtComboBox* cmboSize_ = nullptr;
  QtLabel* TextSize_ = nullptr;
  QtButton* cmdHelp_ = nullptr;
  QtButton* cmdCancel_ = nullptr;
  QtButton* cmdExit_ = nullptr;
};

}  // namespace lintok
