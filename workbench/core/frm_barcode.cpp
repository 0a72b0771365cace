// SPDX-License-Identifier: Apache-2.0
#include "core/frm_barcode.h"

#include "core/catalogue.h"

namespace lintok {
namespace {

// The number a text starts with, after leading spaces; 0 when there is none.
int LeadingNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  int number = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (number < 100000) number = number * 10 + (text[i] - '0');
  }
  return number;
}

// The Code 128 start subset that goes with a row and its subset; none for a
// row without a start subset (every other row, and Code 128 chosen without an
// option).
Code128Subset StartSubsetOf(int dll_no, int symbology, Code128Subset subset) {
  return IsCode128({dll_no, symbology}) ? subset : Code128Subset::kNone;
}

}  // namespace

frmBarcode::frmBarcode(Settings& settings, const frmBarcodeControls& controls,
                       const frmBarcodeMenus& menus, const FontFamilies& fonts, KeySender& keys,
                       frmWarning& warning)
    : s_(settings), c_(controls), menus_(menus), fonts_(fonts), keys_(keys), warning_(warning) {
  c_.Form.SetCaption("  Barcode Symbology Selection");
  for (std::string_view entry : SymbologyList()) c_.cmboBarcode.AddItem(entry);
  c_.cmboBarcode.SetText("Code 3 of 9");
  for (std::string_view entry : OptionList(0)) c_.cmboOptions.AddItem(entry);
  c_.cmboOptions.SetText("Standard");
  c_.cmboSize.SetText("100%");
  c_.cmboSize.SetVisible(false);
  c_.cmboBarcode.SetEvents(&barcode_events_);
  c_.cmboOptions.SetEvents(&options_events_);
  c_.cmboFont.SetEvents(&font_events_);
  c_.cmboSize.SetEvents(&size_events_);
}

frmBarcode::~frmBarcode() {
  c_.cmboBarcode.SetEvents(nullptr);
  c_.cmboOptions.SetEvents(nullptr);
  c_.cmboFont.SetEvents(nullptr);
  c_.cmboSize.SetEvents(nullptr);
}

frmBarcode::Choice frmBarcode::Current() const {
  return {s_.Symbology,   s_.DLLNo,       s_.SubsetNo,   s_.ExtendedSet,
          s_.BarFontSize, s_.BarFontName, s_.StartSubset};
}

void frmBarcode::Restore(const Choice& choice) {
  s_.Symbology = choice.Symbology;
  s_.DLLNo = choice.DLLNo;
  s_.SubsetNo = choice.SubsetNo;
  s_.ExtendedSet = choice.ExtendedSet;
  s_.BarFontSize = choice.BarFontSize;
  s_.BarFontName = choice.BarFontName;
  s_.StartSubset = choice.StartSubset;
}

void frmBarcode::Form_Load() {
  pending_ = Current();
  LoadFonts(0, 1);
}

void frmBarcode::Form_Activate() {
  saved_ = Current();
  saved_help_ = HelpContextID;
  c_.cmdHelp.SetHelpContextID(HelpContextID);
}

void frmBarcode::LoadFonts(int dll_no, int symbology) {
  const SymbologyRow* row = FindRow(dll_no, symbology);
  ComboBox& list = c_.cmboFont;
  list.Clear();
  list.SetRedraw(false);
  if (row != nullptr) {
    for (const std::string& family : fonts_.InstalledFamilies())
      if (family.starts_with(row->FontPrefix)) list.AddItem(family);
  }
  list.SetRedraw(true);
  if (list.ListCount() > 0) {
    list.SetListIndex(0);
    list.SetText(list.List(0));
  } else {
    list.SetText("None Available");
    c_.TextSize.SetCaption("???");
  }
}

void frmBarcode::cmboBarcode_Click() {
  const int position = c_.cmboBarcode.ListIndex();
  if (menus_.mnuMeta.Checked()) {
    menus_.mnuHrc.SetEnabled(true);
    if (menus_.mnuHrc.Checked()) menus_.mnuLoc.SetEnabled(true);
  } else {
    menus_.mnuHrc.SetChecked(false);
    menus_.mnuHrc.SetEnabled(false);
    menus_.mnuLoc.SetEnabled(false);
  }
  s_.ExtendedSet = false;
  s_.SubsetNo = Code128Subset::kNone;
  c_.cmboOptions.Clear();
  c_.cmboOptions.SetText("Standard");
  c_.cmboSize.SetVisible(false);
  if (const SymbologyRow* row = RowOfListPosition(position); row != nullptr) {
    s_.DLLNo = row->DLLNo;
    s_.Symbology = row->Symbology;
    s_.ExtendedSet = row->ExtendedSet;
    HelpContextID = row->HelpTopic;
    if (row->Id() == InB(LINTOK_B_CODE128_AUTO)) c_.cmboOptions.SetText("Auto Start");
    for (std::string_view entry : OptionList(position)) c_.cmboOptions.AddItem(entry);
    if (!row->SizeList.empty()) {
      c_.cmboSize.Clear();
      for (std::string_view size : row->SizeList) c_.cmboSize.AddItem(size);
      c_.cmboSize.SetText("100%");
      c_.cmboSize.SetVisible(true);
    }
  }
  pending_.Symbology = s_.Symbology;
  pending_.DLLNo = s_.DLLNo;
  pending_.ExtendedSet = s_.ExtendedSet;
  // A new row starts without a subset; an older option's subset must not
  // come back with Select.
  pending_.SubsetNo = s_.SubsetNo;
  LoadFonts(s_.DLLNo, s_.Symbology);
  help_topic_ = HelpContextID;
  c_.cmdExit.SetFocus();
}

void frmBarcode::cmboOptions_Click() {
  const int q = c_.cmboOptions.ListIndex();
  if (q < 0) return;
  const SymbologyId id = s_.Selected();
  const bool code39 = id.dll_no == kLibraryA && id.symbology >= LINTOK_A_CODE39 &&
                      id.symbology <= LINTOK_A_CODE39_FULL_ASCII_MOD43;
  const bool itf =
      id.dll_no == kLibraryA && id.symbology >= LINTOK_A_I25 && id.symbology <= LINTOK_A_I25_OPCC;
  if (code39 && q <= 3) {
    s_.Symbology = LINTOK_A_CODE39 + q;
  } else if (itf && q <= 2) {
    s_.Symbology = LINTOK_A_I25 + q;
  } else if (IsCode128(id) && q <= 3) {
    // The automatic start begins in subset B, as far as the list goes.
    static constexpr struct {
      int symbology;
      Code128Subset subset;
    } kCode128[] = {{LINTOK_B_CODE128_AUTO, Code128Subset::kB},
                    {LINTOK_B_CODE128_A, Code128Subset::kA},
                    {LINTOK_B_CODE128_B, Code128Subset::kB},
                    {LINTOK_B_CODE128_C, Code128Subset::kC}};
    s_.Symbology = kCode128[q].symbology;
    s_.SubsetNo = kCode128[q].subset;
    s_.StartSubset = kCode128[q].subset;
  }
  s_.ExtendedSet = HoldsCodeEntries(s_.Selected());
  pending_.Symbology = s_.Symbology;
  pending_.SubsetNo = s_.SubsetNo;
  pending_.StartSubset = s_.StartSubset;
  pending_.ExtendedSet = s_.ExtendedSet;
  c_.cmdExit.SetFocus();
}

void frmBarcode::cmboFont_Click() {
  help_topic_ = 300;
  const int index = c_.cmboFont.ListIndex();
  const std::string name = index >= 0 ? c_.cmboFont.List(index) : c_.cmboFont.Text();
  c_.TextSize.SetCaption((name.size() > 2 ? name.substr(name.size() - 2) : name) + " Point");
  s_.BarFontName = name;
  if (c_.cmboSize.Visible()) {
    const std::string size = c_.cmboSize.Text();
    const std::size_t percent = size.find('%');
    if (percent == std::string::npos) return;  // a size without "%" ends the choice here
    s_.BarFontSize = LeadingNumber(std::string_view(size).substr(0, percent));
  } else {
    s_.BarFontSize = FontPointSize(name);
  }
  pending_.BarFontName = s_.BarFontName;
  pending_.BarFontSize = s_.BarFontSize;
  c_.cmdExit.SetFocus();
}

void frmBarcode::cmboSize_Click() {
  const int q = c_.cmboSize.ListIndex();
  s_.BarFontSize = q >= 0 && q <= 6 ? 80 + 5 * q : 120;
  pending_.BarFontSize = s_.BarFontSize;
  c_.cmdExit.SetFocus();
}

void frmBarcode::cmdExit_Click() {
  if (c_.cmboFont.ListCount() == 0) {
    s_.MsgNo = Message::kNoFonts;
    warning_.Show();
    return;
  }
  // The start subset always goes with the row and subset committed, whichever
  // openings and Cancels the choice was made over.
  pending_.StartSubset = StartSubsetOf(pending_.DLLNo, pending_.Symbology, pending_.SubsetNo);
  Restore(pending_);
  saved_help_ = HelpContextID;
  c_.Form.Hide();
}

void frmBarcode::cmdCancel_Click() {
  Restore(saved_);
  HelpContextID = saved_help_;
  s_.SelCancelled = true;
  c_.Form.Hide();
}

void frmBarcode::cmdHelp_Click() {
  c_.cmdHelp.SetHelpContextID(help_topic_);
  keys_.SendKeys("{F1}", true);
}

}  // namespace lintok
