// SPDX-License-Identifier: Apache-2.0
// The supplementary list beside the data box: its entries for each subset,
// inserting a chosen code into the data, and the Code 128 subset in force.
#include <algorithm>
#include <array>

#include "core/code_entry.h"
#include "core/frm_lintok.h"

namespace lintok {
namespace {

constexpr std::array<std::string_view, 32> kControlCharacters{
    "000 - NULL", "001 - SOH", "002 - STX", "003 - ETX", "004 - EOT", "005 - ENQ", "006 - ACK",
    "007 - BEL",  "008 - BS",  "009 - HT",  "010 - LF",  "011 - VT",  "012 - FF",  "013 - CR",
    "014 - SO",   "015 - SI",  "016 - DLE", "017 - DC1", "018 - DC2", "019 - DC3", "020 - DC4",
    "021 - NAK",  "022 - SYN", "023 - ETB", "024 - CAN", "025 - EM",  "026 - SUB", "027 - ESC",
    "028 - FS",   "029 - GS",  "030 - RS",  "031 - US"};
constexpr std::array<std::string_view, 7> kSubsetAList{
    "129 - FNC3",   "130 - FNC2", "131 - SHIFT", "132 - CODE C",
    "133 - CODE B", "134 - FNC4", "135 - FNC1"};
constexpr std::array<std::string_view, 7> kSubsetBList{"129 - FNC3",   "130 - FNC2", "131 - SHIFT",
                                                       "132 - CODE C", "133 - FNC4", "134 - CODE A",
                                                       "135 - FNC1"};
constexpr std::array<std::string_view, 3> kSubsetCList{"133 - CODE B", "134 - CODE A",
                                                       "135 - FNC1"};
constexpr std::array<std::string_view, 9> kPackagingIndicators{
    "0 - ZERO", "1 - ONE", "2 - TWO",   "3 - THREE", "4 - FOUR",
    "5 - FIVE", "6 - SIX", "7 - SEVEN", "8 - EIGHT"};

template <std::size_t N>
void Fill(ComboBox& list, const std::array<std::string_view, N>& entries, std::string_view text,
          bool clear = true) {
  if (clear) list.Clear();
  list.SetRedraw(false);
  for (std::string_view entry : entries) list.AddItem(entry);
  list.SetRedraw(true);
  list.SetText(text);
}

using enum Code128Subset;

// The subset a pending SHIFT returns to after its character.
Code128Subset ReturnSubset(PendingShift shift) {
  switch (shift) {
    case PendingShift::kFromA:
      return kA;
    case PendingShift::kFromB:
      return kB;
    default:
      return kNone;
  }
}

// How a code character changes the subset in force where it stands; a SHIFT
// also records the subset that comes back after its character.
void StepSubset(unsigned char c, Code128Subset& subset, PendingShift& shift) {
  switch (c) {
    case LINTOK_128_SHIFT:
      if (subset == kA || subset == kB) {
        shift = subset == kA ? PendingShift::kFromA : PendingShift::kFromB;
        subset = subset == kA ? kB : kA;
      }
      break;
    case LINTOK_128_CODE_C:
      if (subset == kA || subset == kB) subset = kC;
      break;
    case LINTOK_128_CODE_B:
      if (subset == kA || subset == kC) subset = kB;
      break;
    case LINTOK_128_CODE_A:
      if (subset == kB || subset == kC) subset = kA;
      break;
    default:
      break;
  }
}

}  // namespace

void frmLintok::AddExData() { Fill(c_.cmboExData, kControlCharacters, "NULL"); }

void frmLintok::AddSubsetA() {
  AddExData();
  Fill(c_.cmboExData, kSubsetAList, "NULL", false);
}

void frmLintok::AddSubsetB() { Fill(c_.cmboExData, kSubsetBList, "129 - FNC3"); }

void frmLintok::AddSubsetC() { Fill(c_.cmboExData, kSubsetCList, "133 - CODE B"); }

void frmLintok::AddLogVal() {
  // A new list shows "0" first; the barcode takes the same digit until
  // another is chosen.
  s_.LogisticDigit = '0';
  if (s_.Symbology == LINTOK_B_EAN14) {
    Fill(c_.cmboExData, kPackagingIndicators, "0 - ZERO");
  } else {
    Fill(c_.cmboExData, std::array<std::string_view, 1>{"3 - THREE"}, "3 - THREE");
  }
}

void frmLintok::cmboExData_LostFocus() {
  ComboBox& list = c_.cmboExData;
  if (list.Text().empty() && list.ListCount() > 0) list.SetText(list.List(0));
}

int frmLintok::InsertCodeEntry(int position, int code, const std::string& entry) {
  const std::string text = c_.BcText.Text();
  const auto at = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(text.size())));
  const std::string code_entry = CodeEntryOf(code, entry, Mark());
  c_.BcText.SetText(text.substr(0, at) + code_entry + text.substr(at));
  return static_cast<int>(code_entry.size());
}

void frmLintok::SwitchList(Code128Subset subset) {
  s_.SubsetNo = subset;
  FillList(subset);
}

void frmLintok::FillList(Code128Subset subset) {
  switch (subset) {
    case kA:
      AddSubsetA();
      break;
    case kB:
      AddSubsetB();
      break;
    case kC:
      AddSubsetC();
      break;
    default:
      break;
  }
}

void frmLintok::cmboExData_Click() {
  ComboBox& list = c_.cmboExData;
  const int index = list.ListIndex();
  if (index < 0) return;
  s_.LogisticDigit = '0';
  const int p = c_.BcText.SelStart();
  const std::string entry = list.List(index);
  const int n = ListEntryNumber(entry);
  int inserted = 0;
  bool place_caret = true;

  if (IsFullAscii(s_.Selected())) {
    inserted = InsertCodeEntry(p, n, entry);
  } else if (HasPackagingDigit(s_.Selected())) {
    s_.LogisticDigit = s_.Symbology == LINTOK_B_EAN14 ? '0' + index : '3';
    BCDisplay();
    place_caret = false;
  } else if (IsCode128()) {
    const int length = static_cast<int>(c_.BcText.Text().size());
    if (s_.BarLength >= kCode128FullBars) {
      ShowMessage(Message::kCode128LengthLimit);
      place_caret = false;
    } else if (s_.SubsetNo == kA || s_.SubsetNo == kB) {
      const bool in_a = s_.SubsetNo == kA;
      const Code128Subset other = in_a ? kB : kA;
      // Subset commands and SHIFT of this subset; a shift pending from the other one.
      const bool command = n == LINTOK_128_SHIFT || n == LINTOK_128_CODE_C ||
                           n == (in_a ? LINTOK_128_CODE_B : LINTOK_128_CODE_A);
      const bool shifted = s_.Shift == (in_a ? PendingShift::kFromB : PendingShift::kFromA);
      if (command && p < length) {
        ShowMessage(Message::kCommandWithinData);
      } else if (command && shifted) {
        ShowMessage(Message::kCommandWhileShifted);
        place_caret = false;
      } else {
        // The entry is the character a SHIFT waits for: the shift is given
        // before the text changes, so that the change finds none waiting.
        if (shifted) s_.Shift = PendingShift::kNone;
        inserted = InsertCodeEntry(p, n, entry);
        if (n == LINTOK_128_SHIFT) {
          s_.Shift = in_a ? PendingShift::kFromA : PendingShift::kFromB;
          ShiftPos = static_cast<int>(c_.BcText.Text().size());
          SwitchList(other);
        } else if (n == LINTOK_128_CODE_C) {
          SwitchList(kC);
        } else if (command) {
          SwitchList(other);
        }
        if (shifted) SwitchList(other);
      }
    } else if (s_.SubsetNo == kC) {
      if (!(ShiftPending() && n >= LINTOK_128_FNC3)) {
        inserted = InsertCodeEntry(p, n, entry);
        if (n == LINTOK_128_CODE_B) SwitchList(kB);
        if (n == LINTOK_128_CODE_A) SwitchList(kA);
      } else {
        place_caret = false;
      }
    }
  }
  if (place_caret) c_.BcText.SetSelStart(p + inserted);
  // With an automatic start, setting the text worked out the subset with the
  // caret at the start; the subset in force is the one after the new entry.
  if (s_.Selected() == InB(LINTOK_B_CODE128_AUTO) && inserted > 0) SetCode();
  c_.BcText.SetFocus();
}

PendingShift frmLintok::WalkSubsets(const std::string& text, int caret,
                                    Code128Subset& subset) const {
  const unsigned char mark = Mark();
  PendingShift shift = PendingShift::kNone;
  for (int k = 1; k <= caret; ++k) {
    const unsigned char c = CharAt(text, k);
    if (c == mark && shift != PendingShift::kNone) {
      if (k < caret) {
        subset = ReturnSubset(shift);
        shift = PendingShift::kNone;
        ++k;  // the shifted character
      }
      continue;
    }
    StepSubset(c, subset, shift);
  }
  return shift;
}

Code128Subset frmLintok::SetCode() { return SetCodeAt(c_.BcText.SelStart()); }

Code128Subset frmLintok::SetCodeAt(int position) {
  PendingShift shift = PendingShift::kNone;
  if (IsCode128()) {
    if (s_.StartSubset != kNone) s_.SubsetNo = s_.StartSubset;
    if (position != 0) {
      const std::string text = c_.BcText.Text();
      const int caret = std::clamp(position, 0, static_cast<int>(text.size()));
      shift = WalkSubsets(text, caret, s_.SubsetNo);
    }
  }
  // A SHIFT waits only right after its entry; anywhere else none does.
  if (shift == PendingShift::kNone) s_.Shift = PendingShift::kNone;
  FillList(s_.SubsetNo);
  return s_.SubsetNo;
}

bool frmLintok::SeekCode(int pos, int code) const {
  Code128Subset subset = s_.StartSubset;
  const std::string text = c_.BcText.Text();
  const int end = std::min(pos - 1, static_cast<int>(text.size()));
  const unsigned char mark = Mark();
  PendingShift shift = PendingShift::kNone;
  for (int k = 1; k <= end; ++k) {
    const unsigned char c = CharAt(text, k);
    if (c == mark && shift != PendingShift::kNone) {
      subset = ReturnSubset(shift);
      shift = PendingShift::kNone;
      ++k;
      continue;
    }
    StepSubset(c, subset, shift);
  }
  // The walk has already returned from a SHIFT entry (7 characters) that
  // stands right before `pos`: the code there is the shifted one, FNC4 of
  // the other subset.
  if (((subset == kA && code == LINTOK_128_CODE_B) ||
       (subset == kB && code == LINTOK_128_CODE_A)) &&
      CharAt(text, pos - kShiftEntryLength) == LINTOK_128_SHIFT)
    return false;
  switch (subset) {
    case kA:
      return code == LINTOK_128_CODE_C || code == LINTOK_128_CODE_B;
    case kB:
      return code == LINTOK_128_CODE_C || code == LINTOK_128_CODE_A;
    case kC:
      return code == LINTOK_128_CODE_B || code == LINTOK_128_CODE_A;
    default:
      return false;
  }
}

}  // namespace lintok
