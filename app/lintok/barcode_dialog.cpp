// SPDX-License-Identifier: Apache-2.0
#include "barcode_dialog.h"

#include "core/main_window_design.h"
#include "program_icon.h"
#include "qt/twips.h"

namespace lintok {
namespace {

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  PlaceInTwips(*control, left, top, width, height);
  return control;
}

QtLabel* Caption(QWidget* parent, const char* name, std::string_view text, int left, int top,
                 int width) {
  QtLabel* label = Place(new QtLabel(parent), name, left, top, width, 255);
  label->SetCaption(text);
  return label;
}

QString ButtonCaption(int index) {
  const std::string_view caption = kDialogButtons[index];
  return QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size()));
}

}  // namespace

BarcodeDialog::BarcodeDialog(QWidget* owner)
    : QtDialogWindow(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmBarcode"));
  // Modal for the main window only, so that help opened from here stays usable.
  setWindowModality(Qt::WindowModal);
  setFixedSize(TwipsRect(*this, 0, 0, 4095, 2265).size());

  // Columns: 120 wide, 1815 wide (the size box narrower), 3030 the buttons.
  Caption(this, "lblBarcode", kDialogLabels[0], 120, 120, 1575);
  Caption(this, "lblProperty", kDialogLabels[1], 1815, 120, 1575);
  cmboBarcode_ = Place(new QtComboBox(this), "cmboBarcode", 120, 375, 1575, 315);
  cmboOptions_ = Place(new QtComboBox(this), "cmboOptions", 1815, 375, 1575, 315);
  auto* image = Place(new QLabel(this), "Image1", 3495, 135, 480, 480);
  image->setPixmap(ProgramIconPixmap(image->width()));

  Caption(this, "lblFont", kDialogLabels[2], 120, 840, 1575);
  Caption(this, "lblFontSize", kDialogLabels[3], 1815, 840, 1095);
  cmboFont_ = Place(new QtComboBox(this), "cmboFont", 120, 1095, 1575, 315);
  cmboFont_->setProperty("helpTopic", 300);
  auto* frame_size = Place(new QFrame(this), "FrameSize", 1815, 1065, 1095, 375);
  frame_size->setFrameStyle(QFrame::Box | QFrame::Sunken);
  TextSize_ = Place(new QtLabel(frame_size), "TextSize", 60, 45, 975, 285);
  TextSize_->setAlignment(Qt::AlignCenter);
  cmboSize_ = Place(new QtComboBox(this), "cmboSize", 1815, 1095, 1095, 315);
  cmboSize_->raise();
  cmdHelp_ = Place(new QtButton(ButtonCaption(0), this), "cmdHelp", 3030, 1065, 945, 375);

  cmdCancel_ = Place(new QtButton(ButtonCaption(1), this), "cmdCancel", 1815, 1740, 1095, 375);
  cmdExit_ = Place(new QtButton(ButtonCaption(2), this), "cmdExit", 3030, 1740, 945, 375);
  for (QtButton* button : {cmdHelp_, cmdCancel_, cmdExit_}) button->setAutoDefault(false);
  cmdExit_->setDefault(true);

  // Select first, then the lists in reading order.
  setTabOrder(cmdExit_, cmboBarcode_);
  setTabOrder(cmboBarcode_, cmboOptions_);
  setTabOrder(cmboOptions_, cmboFont_);
  setTabOrder(cmboFont_, cmboSize_);
  setTabOrder(cmboSize_, cmdHelp_);
  setTabOrder(cmdHelp_, cmdCancel_);
}

frmBarcodeControls BarcodeDialog::Controls() {
  return frmBarcodeControls{*this,      *cmboBarcode_, *cmboOptions_, *cmboFont_, *cmboSize_,
                            *TextSize_, *cmdHelp_,     *cmdCancel_,   *cmdExit_};
}

void BarcodeDialog::Connect(frmBarcode& form) {
  on_activate = [this, &form] {
    form.Form_Activate();
    cmdExit_->setFocus(Qt::ActiveWindowFocusReason);
  };
  on_close = [&form] { form.cmdCancel_Click(); };
  connect(cmdExit_, &QPushButton::clicked, this, [&form] { form.cmdExit_Click(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [&form] { form.cmdCancel_Click(); });
  connect(cmdHelp_, &QPushButton::clicked, this, [this, &form] {
    cmdHelp_->setFocus(Qt::OtherFocusReason);
    form.cmdHelp_Click();
  });
}

}  // namespace lintok
