// SPDX-License-Identifier: Apache-2.0
// Typing into the data box: the key filters of every symbology, the key-down
// rule for data without code entries, and the redraw after each change.
#include "core/catalogue.h"
#include "core/controls/keys.h"
#include "core/frm_lintok.h"

namespace lintok {
namespace {

bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsCodabarLetter(int c) { return c >= 'A' && c <= 'D'; }

// The data box's limit for Codabar data without a stop letter, where the
// symbology's row sets none.
constexpr int kCodabarLength = 32;
// CLSI Codabar: the start letter and the 13 digits, after which only the
// stop letter may come.
constexpr int kClsiStartAndDigits = 14;

}  // namespace

void frmLintok::BcText_KeyPress(int& KeyAscii) {
  const int length = static_cast<int>(c_.BcText.Text().size());
  if (KeyAscii == vk::kBack && c_.BcText.SelLength() == length) {
    if (s_.Selected() == InB(LINTOK_B_CODE128_AUTO)) {
      s_.StartSubset = Code128Subset::kB;
      SwitchList(Code128Subset::kB);
    }
    return;
  }
  if (s_.DLLNo == kLibraryA) {
    switch (s_.Symbology) {
      case LINTOK_A_CODE39:
      case LINTOK_A_CODE39_MOD43:
        Code39Key(KeyAscii);
        return;
      case LINTOK_A_CODE39_FULL_ASCII:
      case LINTOK_A_CODE39_FULL_ASCII_MOD43:
      case LINTOK_A_CODE93:
        if (KeyAscii == vk::kBack) {
          ExtendedBackspace();
          KeyAscii = 0;
        } else if (KeyAscii < ' ' || KeyAscii > '~') {
          KeyAscii = 0;
        }
        return;
      case LINTOK_A_I25:
      case LINTOK_A_I25_USS:
      case LINTOK_A_I25_OPCC:
      case LINTOK_A_MSI:
        if (KeyAscii != vk::kBack && !IsDigit(KeyAscii)) KeyAscii = 0;
        return;
      case LINTOK_A_CODABAR:
      case LINTOK_A_CLSI_CODABAR:
        CodabarKey(KeyAscii);
        return;
      default:
        return;
    }
  }
  if (s_.DLLNo == kLibraryB) {
    switch (s_.Symbology) {
      case LINTOK_B_EAN13:
      case LINTOK_B_EAN8:
      case LINTOK_B_UPCA:
      case LINTOK_B_EAN14:
      case LINTOK_B_SSCC:
        if (KeyAscii != vk::kBack && !IsDigit(KeyAscii)) KeyAscii = 0;
        return;
      case LINTOK_B_UPCE:
        if (KeyAscii != vk::kBack && !IsDigit(KeyAscii)) {
          KeyAscii = 0;
        } else if (KeyAscii >= '2' && KeyAscii <= '9' && length == 0) {
          KeyAscii = '0';
        }
        return;
      case LINTOK_B_CODE128_AUTO:
      case LINTOK_B_CODE128_A:
      case LINTOK_B_CODE128_B:
      case LINTOK_B_CODE128_C:
        Code128Key(KeyAscii);
        return;
      default:
        return;
    }
  }
}

void frmLintok::Code39Key(int& KeyAscii) const {
  const int c = KeyAscii;
  if (c == vk::kBack || c == ' ' || c == '$' || c == '%' || c == '&' || c == '+' ||
      (c >= '-' && c <= '9') || (c >= 'A' && c <= 'Z'))
    return;
  KeyAscii = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : 0;
}

void frmLintok::CodabarKey(int& KeyAscii) {
  const std::string text = c_.BcText.Text();
  const int length = static_cast<int>(text.size());
  const bool clsi = s_.Symbology == LINTOK_A_CLSI_CODABAR;
  const bool first_entry = length == 0 || c_.BcText.SelLength() == length;
  int c = KeyAscii;
  if (c == vk::kBack) {
    if (length >= 3) {
      if (IsCodabarLetter(static_cast<unsigned char>(text.back())))
        c_.BcText.SetMaxLength(kCodabarLength);
    } else {
      c_.BcText.SetText("");
    }
    return;
  }
  if (c >= 'a' && c <= 'd') c += 'A' - 'a';
  if (IsCodabarLetter(c)) {
    // Over the whole text the letter is a new start character.
    if (first_entry) {
      KeyAscii = c;
      return;
    }
    if (length == 1 || (length >= 2 && length == c_.BcText.MaxLength())) {
      KeyAscii = 0;
      return;
    }
    if (length >= 2) c_.BcText.SetMaxLength(length + 1);
    KeyAscii = c;
    return;
  }
  const bool punctuation = c == '$' || c == '+' || c == '-' || c == '.' || c == '/' || c == ':';
  if (punctuation || IsDigit(c)) {
    if (first_entry) {
      ShowMessage(Message::kCodabarStart);
      KeyAscii = 0;
    } else if (clsi && (punctuation || length == kClsiStartAndDigits)) {
      KeyAscii = 0;
    }
    return;
  }
  KeyAscii = 0;
}

void frmLintok::BcText_Change() {
  const std::string text = c_.BcText.Text();
  if (s_.Selected() == InA(LINTOK_A_CODABAR) || s_.Selected() == InA(LINTOK_A_CLSI_CODABAR)) {
    // A stop letter limits the data to its length; however it went (Backspace,
    // Delete, typing over a selection), data without one takes more again.
    const bool stopped =
        text.size() >= 2 && IsCodabarLetter(static_cast<unsigned char>(text.back()));
    if (!stopped && c_.BcText.MaxLength() != 0) {
      const SymbologyRow* row = FindRow(s_.DLLNo, s_.Symbology);
      const int limit = row != nullptr ? row->MaxDataLength : 0;
      c_.BcText.SetMaxLength(limit != 0 ? limit : kCodabarLength);
    }
    if (text.size() == 1) return;
  }
  if (s_.Selected() == InB(LINTOK_B_UPCE) && text.size() == 1 && text[0] >= '2' && text[0] <= '9') {
    c_.BcText.SetText("0");  // its own change redraws
    return;
  }
  // Text the box put in by its own means (a paste) behind a SHIFT entry that
  // waits: the caret has left the SHIFT entry, and the first character put in
  // is the one it shifts. The subset and the shift are then those at the caret.
  const bool unpinned =
      ShiftPending() && (c_.BcText.SelStart() != ShiftPos || c_.BcText.SelLength() != 0);
  if (unpinned) {
    s_.Shift = PendingShift::kNone;
  }
  if (IsCode128()) s_.DataCount = static_cast<int>(text.size());
  BCDisplay();
  const bool auto_start = s_.Selected() == InB(LINTOK_B_CODE128_AUTO) && !text.empty();
  if (auto_start) {
    // The encoder's start character (161, 162, 163) tells the start subset.
    constexpr int kStartA = 161;
    static constexpr Code128Subset kStarts[] = {Code128Subset::kA, Code128Subset::kB,
                                                Code128Subset::kC};
    const std::string bars = c_.RichBar.Text();
    if (!bars.empty()) {
      const int start = static_cast<unsigned char>(bars[0]) - kStartA;
      if (start >= 0 && start <= 2) s_.StartSubset = kStarts[start];
    }
  }
  if (auto_start || unpinned) SetCode();
}

int frmLintok::SelectionAnchor() const {
  const TextBox& box = c_.BcText;
  const int p = box.SelStart();
  const int n = box.SelLength();
  const HomeSelection& home = home_selection_;
  if (home.length > 0 && p == 0 && n == home.length && box.Text() == home.text) return n;
  return p;
}

void frmLintok::HomeKey(int Shift) {
  if ((Shift & kShiftMask) != 0) {
    // The box puts the caret at the start and keeps the anchor.
    const int anchor = SelectionAnchor();
    home_selection_ = anchor > 0 ? HomeSelection{c_.BcText.Text(), anchor} : HomeSelection{};
  }
  SetCodeAt(0);
}

void frmLintok::EndKey(int Shift) {
  TextBox& box = c_.BcText;
  if ((Shift & kShiftMask) == 0) {
    // The caret goes to the end before the subset is worked out there
    // (Ctrl-End too: the box puts the caret at the end all the same).
    box.SetSelStart(static_cast<int>(box.Text().size()));
    SetCode();
    return;
  }
  // The box moves the caret to the end and keeps the anchor, where the
  // selection then starts (or the caret stands, when the anchor is the end).
  SetCodeAt(SelectionAnchor());
}

void frmLintok::BcText_KeyDown(int& KeyCode, int Shift) {
  if (!s_.ExtendedSet) {
    if (KeyCode == vk::kUp || KeyCode == vk::kDown || KeyCode == vk::kInsert ||
        KeyCode == vk::kNumpad0)
      KeyCode = 0;
    return;
  }
  if (ShiftPending()) {
    switch (KeyCode) {
      case vk::kEnd:
      case vk::kHome:
      case vk::kLeft:
      case vk::kUp:
      case vk::kRight:
      case vk::kDown:
      case vk::kInsert:
      case vk::kDelete:
      case vk::kNumpad0:
      case vk::kDecimal:
        KeyCode = 0;
        break;
      default:
        break;
    }
    return;
  }
  // A key held with Alt moves nothing in the box, and the rules that go with
  // the box's moves leave the caret and its subset as they are too.
  const bool moves = (Shift & kAltMask) == 0;
  switch (KeyCode) {
    case vk::kEnd:
      if (moves) EndKey(Shift);
      break;
    case vk::kHome:
      if (moves) HomeKey(Shift);
      break;
    case vk::kUp:
    case vk::kDown:
    case vk::kInsert:
    case vk::kNumpad0:
      KeyCode = 0;
      break;
    case vk::kLeft:
      if (moves) LeftRule(KeyCode, Shift);
      break;
    case vk::kRight:
      if (moves) RightRule(KeyCode, Shift);
      break;
    case vk::kDelete:
    case vk::kDecimal:
      DeleteRule(KeyCode);
      break;
    default:
      break;
  }
  // A key left to the box that moves the caret or selects (Ctrl with a key
  // may select all) leaves no selection that Shift-Home made, other than the
  // one Shift-Home has just made.
  const bool box_moves = KeyCode == vk::kEnd || KeyCode == vk::kLeft || KeyCode == vk::kRight ||
                         KeyCode == vk::kUp || KeyCode == vk::kDown || KeyCode == vk::kDelete ||
                         ((Shift & kCtrlMask) != 0 && KeyCode != vk::kHome);
  if (KeyCode != 0 && moves && box_moves) home_selection_ = {};
}

}  // namespace lintok
