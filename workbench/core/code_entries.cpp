// SPDX-License-Identifier: Apache-2.0
// Editing data that holds code entries: the caret and the selection step
// over whole entries, a SHIFT entry and what it shifts move and vanish
// together, embedded subset commands are protected, and Code 128 typing
// follows the subset in force at the caret.
//
// Text that did not come from typing or from the list may hold stray code
// characters or markers; every scan here stays inside the text and pairs code
// characters with markers through code_entry.h, so that what is not an entry
// there is an ordinary character here too.
#include <algorithm>

#include "core/code_entry.h"
#include "core/controls/keys.h"
#include "core/frm_lintok.h"

namespace lintok {
namespace {

int Length(const std::string& text) { return static_cast<int>(text.size()); }
bool IsCommandRange(unsigned char c) { return c >= LINTOK_128_FNC3 && c <= LINTOK_128_FNC1; }
bool IsSubsetCommand(unsigned char c) {
  return c == LINTOK_128_CODE_C || c == LINTOK_128_CODE_B || c == LINTOK_128_CODE_A;
}

}  // namespace

void frmLintok::DeleteRun(const std::string& text, int first, int last, int caret) {
  const auto from = static_cast<std::size_t>(std::clamp(first, 1, Length(text) + 1) - 1);
  const auto to = static_cast<std::size_t>(std::clamp(last, 0, Length(text)));
  std::string rest = text.substr(0, from);
  if (to > from) {
    rest += text.substr(to);
  } else {
    rest += text.substr(from);
  }
  c_.BcText.SetText(rest);
  c_.BcText.SetSelStart(caret);
}

void frmLintok::LeftRule(int& KeyCode, int Shift) {
  TextBox& box = c_.BcText;
  const std::string text = box.Text();
  const int length = Length(text);
  int p = box.SelStart();
  const int n = box.SelLength();
  const unsigned char mark = Mark();
  if (p == 0 && !(length > 0 && n == length)) {
    KeyCode = 0;
    SetCodeAt(0);
    return;
  }
  // A selection is never extended to the left from the keyboard.
  if ((Shift & kShiftMask) != 0) {
    KeyCode = 0;
    return;
  }
  if (n > 0) {
    p += n;
    box.SetSelStart(p);
  }
  if (const int start = EntryStartBefore(text, p, mark); CharAt(text, p) == mark && start != 0) {
    KeyCode = 0;
    int caret = start - 1;
    if (ShiftEntryEndsAt(text, caret, mark)) caret -= kShiftEntryLength;
    box.SetSelStart(caret);
  } else if (p > kShiftEntryLength && ShiftEntryEndsAt(text, p - 1, mark)) {
    KeyCode = 0;
    box.SetSelStart(p - 1 - kShiftEntryLength);
  }
  SetCode();
}

void frmLintok::RightRule(int& KeyCode, int Shift) {
  TextBox& box = c_.BcText;
  const std::string text = box.Text();
  const int length = Length(text);
  const int p = box.SelStart();
  const int n = box.SelLength();
  const unsigned char mark = Mark();
  if (p == length) {
    SetCode();
    return;
  }
  if ((Shift & kShiftMask) != 0) {
    // The box is to extend the selection at its right end, whichever end the
    // selection was made from.
    box.SetSelStart(p);
    box.SetSelLength(n);
  }
  if ((Shift & kShiftMask) != 0 && p + n < length) {
    const int next = p + n + 1;
    const unsigned char c = CharAt(text, next);
    const int marker = EntryMarker(text, next, mark);
    if (c != LINTOK_128_SHIFT && marker != 0) {
      box.SetSelLength(marker - 1 - p);
    } else if (c == LINTOK_128_SHIFT && marker != 0) {
      box.SetSelLength(ShiftedUnitEnd(text, marker, mark) - 1 - p);
    }
    SetCode();
    return;
  }
  if (p + n < length) {
    const unsigned char c = CharAt(text, p + 1);
    const int marker = EntryMarker(text, p + 1, mark);
    if (c != LINTOK_128_SHIFT && marker != 0) {
      box.SetSelStart(marker - 1);
    } else if (c == LINTOK_128_SHIFT && marker != 0) {
      KeyCode = 0;
      box.SetSelStart(ShiftedUnitEnd(text, marker, mark));
    }
  }
  if (KeyCode != 0 && (Shift & kShiftMask) == 0 && box.SelLength() > 0) {
    // The box would only drop the selection at its end; doing it here lets
    // the subset be worked out where the caret ends up. With Shift held the
    // selection reaches the end of the data and stays.
    KeyCode = 0;
    box.SetSelStart(p + n);
  }
  SetCode();
}

void frmLintok::DeleteRule(int& KeyCode) {
  TextBox& box = c_.BcText;
  const std::string text = box.Text();
  const int length = Length(text);
  const int p = box.SelStart();
  const int n = box.SelLength();
  const unsigned char mark = Mark();
  auto own_subset_command = [this](unsigned char c) {
    return (c == LINTOK_128_CODE_C && s_.SubsetNo == Code128Subset::kC) ||
           (c == LINTOK_128_CODE_B && s_.SubsetNo == Code128Subset::kB) ||
           (c == LINTOK_128_CODE_A && s_.SubsetNo == Code128Subset::kA);
  };

  if (n == 0) {
    if (p == length) {
      SetCode();
      return;
    }
    const unsigned char c = CharAt(text, p + 1);
    const int marker = EntryMarker(text, p + 1, mark);
    if (marker != 0) {
      KeyCode = 0;
      if (c == LINTOK_128_SHIFT) {
        const bool shifted = s_.SubsetNo == Code128Subset::kA || s_.SubsetNo == Code128Subset::kB;
        DeleteRun(text, p + 1, shifted ? ShiftedUnitEnd(text, marker, mark) : marker, p);
      } else if (IsSubsetCommand(c) && !own_subset_command(c) && marker != length) {
        ShowMessage(Message::kEmbeddedCommandNotDeleted);
        return;
      } else {
        DeleteRun(text, p + 1, marker, p);
      }
    }
    SetCode();
    return;
  }

  KeyCode = 0;
  const int end = p + n;
  int i = p + 1;
  bool protected_found = false;
  while (i <= end) {
    const unsigned char c = CharAt(text, i);
    const int marker = EntryMarker(text, i, mark);
    if (c == LINTOK_128_SHIFT && marker != 0) {
      i = ShiftedUnitEnd(text, marker, mark) + 1;
    } else if (IsSubsetCommand(c) && own_subset_command(c)) {
      i = (marker != 0 ? marker : i) + 1;
    } else if (IsSubsetCommand(c)) {
      protected_found = true;
      if (marker == length) {
        DeleteRun(text, p + 1, length, p);
      } else {
        DeleteRun(text, p + 1, i - 1, p);
        ShowMessage(Message::kEmbeddedCommandNotDeleted);
      }
      break;
    } else {
      ++i;
    }
  }
  if (!protected_found) DeleteRun(text, p + 1, end, p);
  box.SetSelStart(p);
  SetCode();
}

void frmLintok::Code128Key(int& KeyAscii) {
  TextBox& box = c_.BcText;
  const std::string text = box.Text();
  if (text.empty()) {
    // The automatic start begins in subset B, as far as typing goes.
    static constexpr Code128Subset kStarts[] = {Code128Subset::kB, Code128Subset::kA,
                                                Code128Subset::kB, Code128Subset::kC};
    const auto row = static_cast<std::size_t>(s_.Symbology - LINTOK_B_CODE128_AUTO);
    s_.SubsetNo = kStarts[row];
    s_.StartSubset = kStarts[row];
  } else if (KeyAscii != vk::kBack && s_.BarLength >= kCode128FullBars) {
    ShowMessage(Message::kCode128LengthLimit);
    KeyAscii = 0;
    return;
  }
  if (s_.SubsetNo == Code128Subset::kNone) return;
  if (KeyAscii == vk::kBack) {
    KeyAscii = 0;
    Code128Backspace();
    return;
  }
  int c = KeyAscii;
  switch (s_.SubsetNo) {
    case Code128Subset::kA:
      if (c >= 'a' && c <= 'z') c += 'A' - 'a';
      if (c < ' ' || c > '_') c = 0;
      break;
    case Code128Subset::kB:
      if (c < ' ' || c > '~') c = 0;
      break;
    default:
      if (c < '0' || c > '9') c = 0;
      break;
  }
  KeyAscii = c;
  if (c == 0) return;
  const int p = box.SelStart();
  if (p > 0) {
    const int n = box.SelLength();
    for (int i = p; i <= p + n; ++i) {
      const unsigned char here = CharAt(text, i);
      if (IsCommandRange(here) && SeekCode(i, here)) {
        ShowMessage(Message::kEmbeddedCommandNotOverwritten);
        KeyAscii = 0;
        return;
      }
    }
  }
  // Typing in subset C stops one character of the font string sooner.
  if (s_.BarLength >= kCode128FullBars - (s_.SubsetNo == Code128Subset::kC ? 1 : 0)) {
    ShowMessage(Message::kCode128LengthLimit);
    KeyAscii = 0;
    return;
  }
  if (s_.SubsetNo == Code128Subset::kA && s_.Shift == PendingShift::kFromB) {
    s_.Shift = PendingShift::kNone;
    SwitchList(Code128Subset::kB);
  } else if (s_.SubsetNo == Code128Subset::kB && s_.Shift == PendingShift::kFromA) {
    s_.Shift = PendingShift::kNone;
    SwitchList(Code128Subset::kA);
  }
}

void frmLintok::Code128Backspace() {
  TextBox& box = c_.BcText;
  const Code128Subset arrived_in = s_.SubsetNo;
  if (s_.SubsetNo == Code128Subset::kA && s_.Shift == PendingShift::kFromB) {
    box.SetSelStart(ShiftPos);  // behind the SHIFT entry that waits
    s_.Shift = PendingShift::kNone;
    SwitchList(Code128Subset::kB);
  } else if (s_.SubsetNo == Code128Subset::kB && s_.Shift == PendingShift::kFromA) {
    box.SetSelStart(ShiftPos);
    s_.Shift = PendingShift::kNone;
    SwitchList(Code128Subset::kA);
  }
  const std::string text = box.Text();
  const int length = Length(text);
  const int n = box.SelLength();
  const int q = box.SelStart() + n;
  box.SetSelStart(q);
  const unsigned char mark = Mark();
  if (q > 0) {
    if (n > 0) {
      for (int i = q; i >= q - n && i >= 1; --i) {
        const unsigned char c = CharAt(text, i);
        if (IsCommandRange(c) && SeekCode(i, c)) {
          ShowMessage(Message::kEmbeddedCommandNotDeleted);
          SetCode();  // the caret has moved to the end of the selection
          return;
        }
      }
      DeleteRun(text, q - n + 1, q, q - n);
    } else if (CharAt(text, q) == mark && EntryStartBefore(text, q, mark) != 0) {
      const int start = EntryStartBefore(text, q, mark);
      const unsigned char c = CharAt(text, start);
      if (IsCommandRange(c) && SeekCode(start, c) && q != length) {
        ShowMessage(Message::kEmbeddedCommandNotDeleted);
      } else {
        DeleteRun(text, start, q, start - 1);
      }
    } else {
      DeleteRun(text, q, q, q - 1);
    }
  }
  if (arrived_in == Code128Subset::kA || arrived_in == Code128Subset::kB) {
    const std::string now = box.Text();
    const int caret = box.SelStart();
    bool after_shift = false;
    for (int i = caret - kShiftEntryLength + 1; caret >= kShiftEntryLength && i <= caret; ++i)
      after_shift |= CharAt(now, i) == LINTOK_128_SHIFT;
    // The shift waits again; it comes from the subset its SHIFT was put in.
    Code128Subset subset = s_.StartSubset;
    const PendingShift shift = after_shift ? WalkSubsets(now, caret, subset) : PendingShift::kNone;
    if (shift != PendingShift::kNone) {
      ShiftPos = caret;
      s_.Shift = shift;
      if (shift == PendingShift::kFromA) {
        AddSubsetB();
      } else {
        AddSubsetA();
      }
    }
  }
  SetCode();
}

void frmLintok::ExtendedBackspace() {
  TextBox& box = c_.BcText;
  const std::string text = box.Text();
  const int n = box.SelLength();
  const int q = box.SelStart() + n;
  box.SetSelStart(q);
  if (q == 0) return;
  if (n > 0) {
    DeleteRun(text, q - n + 1, q, q - n);
    return;
  }
  if (const int start = EntryStartBefore(text, q, Mark());
      CharAt(text, q) == Mark() && start != 0) {
    DeleteRun(text, start, q, start - 1);
    return;
  }
  DeleteRun(text, q, q, q - 1);
}

void frmLintok::BcText_MouseDown(int, int, float, float) {
  home_selection_ = {};
  TextBox& box = c_.BcText;
  if (ShiftPending()) {
    box.SetSelStart(ShiftPos);
    box.SetFocus();
    return;
  }
  if (!s_.ExtendedSet) return;
  const std::string text = box.Text();
  const int length = Length(text);
  const int p = box.SelStart();
  const unsigned char mark = Mark();
  if (p == 0 || p == length) {
    SetCode();
    return;
  }
  const int m = CharAt(text, p) == mark ? p : MarkerAfter(text, p, mark);
  if (m == 0 || m == p) {
    if (ShiftEntryEndsAt(text, p, mark)) box.SetSelStart(p - kShiftEntryLength);
  } else if (const int i = EntryStartBefore(text, m, mark); i != 0 && i <= p) {
    int caret;
    if (CharAt(text, i) == LINTOK_128_SHIFT) {
      caret = i - 1;
    } else {
      caret = 2 * p >= i + m ? m : i - 1;
    }
    if (ShiftEntryEndsAt(text, caret, mark)) caret -= kShiftEntryLength;
    box.SetSelStart(caret);
  }
  SetCode();
}

void frmLintok::BcText_MouseUp(int, int, float, float) {
  TextBox& box = c_.BcText;
  if (ShiftPending()) {
    box.SetSelStart(ShiftPos);
    return;
  }
  if (!s_.ExtendedSet) return;
  const std::string text = box.Text();
  const int length = Length(text);
  const int p = box.SelStart();
  const int n = box.SelLength();
  const unsigned char mark = Mark();
  if (p == length || n == 0) {
    SetCode();
    return;
  }
  // Start: inside an entry (or right after its code character), it moves
  // before the entry.
  int start = p;
  for (int j = p; j >= 1; --j) {
    if (CharAt(text, j) == mark) break;
    if (EntryMarker(text, j, mark) != 0) {
      start = j - 1;
      break;
    }
  }
  // End: one that falls inside an entry grows to the entry's marker.
  const int last = p + n;
  int end = length;
  unsigned char last_code = 0;
  bool inside = false;
  for (int j = start < 1 ? 1 : start; j <= length; ++j) {
    const unsigned char c = CharAt(text, j);
    if (EntryMarker(text, j, mark) != 0) {
      inside = true;
      last_code = c;
    } else if (c == mark) {
      inside = false;
    }
    if (j >= last && !inside) {
      end = j;
      break;
    }
  }
  // A SHIFT entry and what it shifts are selected together: an end right
  // after a SHIFT entry takes in what it shifts, and a start right after one
  // takes in the SHIFT entry, whichever way the selection was dragged.
  if (last_code == LINTOK_128_SHIFT && CharAt(text, end) == mark && end < length)
    end = ShiftedUnitEnd(text, end, mark);
  if (ShiftEntryEndsAt(text, start, mark)) start -= kShiftEntryLength;
  box.SetSelStart(start);
  box.SetSelLength(end - start);
  SetCode();
}

}  // namespace lintok
