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
constexpr std::array<std::string_view, 7> kSubsetA{"129 - FNC3",   "130 - FNC2",   "131 - SHIFT",
                                                   "132 - CODE C", "133 - CODE B", "134 - FNC4",
                                                   "135 - FNC1"};
constexpr std::array<std::string_view, 7> kSubsetB{"129 - FNC3",   "130 - FNC2", "131 - SHIFT",
                                                   "132 - CODE C", "133 - FNC4", "134 - CODE A",
                                                   "135 - FNC1"};
constexpr std::array<std::string_view, 3> kSubsetC{"133 - CODE B", "134 - CODE A", "135 - FNC1"};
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

// How a code character changes the subset in force (1 A, 2 B, 3 C) where it
// stands; a SHIFT also records the subset that comes back after its character.
void StepSubset(unsigned char c, int& subset, int& shifted_from) {
  switch (c) {
    case 131:
      if (subset == 1 || subset == 2) {
        shifted_from = subset;
        subset = 3 - subset;
      }
      break;
    case 132:
      if (subset == 1 || subset == 2) subset = 3;
      break;
    case 133:
      if (subset == 1 || subset == 3) subset = 2;
      break;
    case 134:
      if (subset == 2 || subset == 3) subset = 1;
      break;
    default:
      break;
  }
}

}  // namespace

void frmLintok::AddExData() { Fill(c_.cmboExData, kControlCharacters, "NULL"); }

void frmLintok::AddSubsetA() {
  AddExData();
  Fill(c_.cmboExData, kSubsetA, "NULL", false);
}

void frmLintok::AddSubsetB() { Fill(c_.cmboExData, kSubsetB, "129 - FNC3"); }

void frmLintok::AddSubsetC() { Fill(c_.cmboExData, kSubsetC, "133 - CODE B"); }

void frmLintok::AddLogVal() {
  // A new list shows "0" first; the barcode takes the same digit until
  // another is chosen.
  s_.LogisticDigit = 48;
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

void frmLintok::SwitchList(int subset) {
  s_.SubsetNo = subset;
  if (subset == 1) AddSubsetA();
  if (subset == 2) AddSubsetB();
  if (subset == 3) AddSubsetC();
}

void frmLintok::cmboExData_Click() {
  ComboBox& list = c_.cmboExData;
  const int index = list.ListIndex();
  if (index < 0) return;
  s_.LogisticDigit = 48;
  const int p = c_.BcText.SelStart();
  const std::string entry = list.List(index);
  const int n = ListEntryNumber(entry);
  int inserted = 0;
  bool place_caret = true;

  if (IsFullAscii(s_.Selected())) {
    inserted = InsertCodeEntry(p, n, entry);
  } else if (HasPackagingDigit(s_.Selected())) {
    s_.LogisticDigit = s_.Symbology == LINTOK_B_EAN14 ? 48 + index : 51;
    BCDisplay();
    place_caret = false;
  } else if (IsCode128()) {
    const int length = static_cast<int>(c_.BcText.Text().size());
    if (s_.BarLength > 51) {
      ShowMessage(4);
      place_caret = false;
    } else if (s_.SubsetNo == 1 || s_.SubsetNo == 2) {
      const bool in_a = s_.SubsetNo == 1;
      // Subset commands and SHIFT of this subset; a shift pending from the other one.
      const bool command = n == 131 || n == 132 || n == (in_a ? 133 : 134);
      bool& pending_other = in_a ? s_.ShiftFromB : s_.ShiftFromA;
      if (command && p < length) {
        ShowMessage(1);
      } else if (command && pending_other) {
        ShowMessage(2);
        place_caret = false;
      } else {
        // The entry is the character a SHIFT waits for: the shift is given
        // before the text changes, so that the change finds none waiting.
        const bool shifted = pending_other;
        pending_other = false;
        inserted = InsertCodeEntry(p, n, entry);
        if (n == 131) {
          (in_a ? s_.ShiftFromA : s_.ShiftFromB) = true;
          ShiftPos = static_cast<int>(c_.BcText.Text().size());
          SwitchList(in_a ? 2 : 1);
        } else if (n == 132) {
          SwitchList(3);
        } else if (command) {
          SwitchList(in_a ? 2 : 1);
        }
        if (shifted) SwitchList(in_a ? 2 : 1);
      }
    } else if (s_.SubsetNo == 3) {
      if (!(ShiftPending() && n > 128)) {
        inserted = InsertCodeEntry(p, n, entry);
        if (n == 133) SwitchList(2);
        if (n == 134) SwitchList(1);
      } else {
        place_caret = false;
      }
    }
  }
  if (place_caret) c_.BcText.SetSelStart(p + inserted);
  // With an automatic start, setting the text worked out the subset with the
  // caret at the start; the subset in force is the one after the new entry.
  if (s_.Selected() == InB(LINTOK_B_CODE128_AUTO) && inserted > 0) RunSetCode(0);
  c_.BcText.SetFocus();
}

int frmLintok::WalkSubsets(const std::string& text, int caret, int& subset) const {
  const unsigned char mark = Mark();
  int shifted_from = 0;  // subset a SHIFT returns to after its character
  for (int k = 1; k <= caret; ++k) {
    const unsigned char c = CharAt(text, k);
    if (c == mark && shifted_from != 0) {
      if (k < caret) {
        subset = shifted_from;
        shifted_from = 0;
        ++k;  // the shifted character
      }
      continue;
    }
    StepSubset(c, subset, shifted_from);
  }
  return shifted_from;
}

void frmLintok::SetCode(int& mode) { SetCodeAt(c_.BcText.SelStart(), mode); }

void frmLintok::SetCodeAt(int position, int& mode) {
  bool pending = false;
  if (IsCode128()) {
    const int start = StartSubset();
    if (position == 0) mode = 1;
    if (mode == 1) {
      if (start != 0) s_.SubsetNo = start;
    } else if (mode == 0) {
      if (start != 0) s_.SubsetNo = start;
      const std::string text = c_.BcText.Text();
      const int caret = std::clamp(position, 0, static_cast<int>(text.size()));
      pending = WalkSubsets(text, caret, s_.SubsetNo) != 0;
    }
  }
  if (!pending) {
    s_.ShiftFromA = false;
    s_.ShiftFromB = false;
  }
  switch (s_.SubsetNo) {
    case 1:
      AddSubsetA();
      break;
    case 2:
      AddSubsetB();
      break;
    case 3:
      AddSubsetC();
      break;
    default:
      break;
  }
}

bool frmLintok::SeekCode(int pos, int code) const {
  int subset = StartSubset();
  const std::string text = c_.BcText.Text();
  const int end = std::min(pos - 1, static_cast<int>(text.size()));
  const unsigned char mark = Mark();
  int shifted_from = 0;
  for (int k = 1; k <= end; ++k) {
    const unsigned char c = CharAt(text, k);
    if (c == mark && shifted_from != 0) {
      subset = shifted_from;
      shifted_from = 0;
      ++k;
      continue;
    }
    StepSubset(c, subset, shifted_from);
  }
  // The walk has already returned from a SHIFT entry (7 characters) that
  // stands right before `pos`: the code there is the shifted one, FNC4 of
  // the other subset.
  if (((subset == 1 && code == 133) || (subset == 2 && code == 134)) &&
      CharAt(text, pos - 7) == 131)
    return false;
  switch (subset) {
    case 1:
      return code == 132 || code == 133;
    case 2:
      return code == 132 || code == 134;
    case 3:
      return code == 133 || code == 134;
    default:
      return false;
  }
}

}  // namespace lintok
