// SPDX-License-Identifier: Apache-2.0
// The data box over a QLineEdit: the text-box contract, and what only a real
// keyboard and mouse can get wrong.
#include "qt/qt_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <vector>

#include "contract/text_box_contract.h"
#include "core/controls/keys.h"
#include "qt/byte_text.h"
#include "widget_events.h"

namespace lintok::testing {
namespace {

// The Qt key that makes the key-down code `key_code`.
std::pair<int, Qt::KeyboardModifiers> QtKeyOf(int key_code) {
  if (key_code >= vk::kNumpad0 && key_code <= vk::kNumpad0 + 9)
    return {Qt::Key_0 + (key_code - vk::kNumpad0), Qt::KeypadModifier};
  if (key_code == vk::kDecimal) return {Qt::Key_Period, Qt::KeypadModifier};
  if ((key_code >= 'A' && key_code <= 'Z') || (key_code >= '0' && key_code <= '9'))
    return {key_code, {}};
  switch (key_code) {
    case vk::kBack:
      return {Qt::Key_Backspace, {}};
    case vk::kEnd:
      return {Qt::Key_End, {}};
    case vk::kHome:
      return {Qt::Key_Home, {}};
    case vk::kLeft:
      return {Qt::Key_Left, {}};
    case vk::kUp:
      return {Qt::Key_Up, {}};
    case vk::kRight:
      return {Qt::Key_Right, {}};
    case vk::kDown:
      return {Qt::Key_Down, {}};
    case vk::kInsert:
      return {Qt::Key_Insert, {}};
    case vk::kDelete:
      return {Qt::Key_Delete, {}};
    default:
      return {Qt::Key_unknown, {}};
  }
}

Qt::KeyboardModifiers ModifiersOf(int shift) {
  Qt::KeyboardModifiers modifiers;
  if (shift & kShiftMask) modifiers |= Qt::ShiftModifier;
  if (shift & kCtrlMask) modifiers |= Qt::ControlModifier;
  if (shift & kAltMask) modifiers |= Qt::AltModifier;
  return modifiers;
}

class QtDriver final : public TextBoxDriver {
 public:
  QtDriver() {
    box_.resize(600, 30);
    ShowActive(box_);
  }
  TextBox& Box() override { return box_; }
  void Key(int key_code, int shift, int ascii) override {
    const auto [qt_key, keypad] = QtKeyOf(key_code);
    QString text;
    if (ascii == vk::kBack) {
      text = QStringLiteral("\b");
    } else if (ascii > 0 && ascii < 32) {
      text = QChar(ascii);
    } else if (ascii >= 32) {
      text = DisplayText(std::string(1, static_cast<char>(ascii)));
    }
    SendKey(box_, qt_key, ModifiersOf(shift) | keypad, text);
  }
  void Click(int position) override {
    Press(box_, At(position));
    Release(box_, At(position));
  }
  void Drag(int from, int to) override {
    Press(box_, At(from));
    MoveHeld(box_, At(to));
    Release(box_, At(to));
  }

  // A point whose click puts the caret at `position`: the middle of the
  // stretch of the box where it does.
  QPoint At(int position) {
    const int y = box_.height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < box_.width(); ++x) {
      if (box_.cursorPositionAt(QPoint(x, y)) == position) {
        if (first < 0) first = x;
        last = x;
      }
    }
    EXPECT_GE(first, 0) << "no point of the box gives position " << position;
    return QPoint((first + last) / 2, y);
  }

  QtTextBox box_;
};

INSTANTIATE_TEST_SUITE_P(Qt, TextBoxContract,
                         ::testing::Values(TextBoxUnderTest{
                             "Qt", [] { return std::make_unique<QtDriver>(); }}),
                         TextBoxUnderTestName);

class Log final : public TextBoxEvents {
 public:
  void KeyDown(int& key_code, int shift) override {
    downs.push_back(key_code);
    shifts.push_back(shift);
  }
  void KeyPress(int& key_ascii) override { presses.push_back(key_ascii); }
  void Change() override { ++changes; }
  std::vector<int> downs;
  std::vector<int> shifts;
  std::vector<int> presses;
  int changes = 0;
};

// Punctuation whose Qt key number equals a navigation key's code must arrive
// as its own key, or the handlers would discard it as Insert, Delete or Up.
TEST(QtTextBox, PunctuationKeysAreNotNavigationKeys) {
  struct Typed {
    int qt_key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int key_code;
  };
  const Typed keys[] = {
      {Qt::Key_Minus, {}, "-", 189},
      {Qt::Key_Period, {}, ".", 190},
      {Qt::Key_Ampersand, Qt::ShiftModifier, "&", '7'},
      {Qt::Key_Dollar, Qt::ShiftModifier, "$", '4'},
      {Qt::Key_Percent, Qt::ShiftModifier, "%", '5'},
      {Qt::Key_NumberSign, Qt::ShiftModifier, "#", '3'},
      {Qt::Key_Apostrophe, {}, "'", 222},
      {Qt::Key_ParenLeft, Qt::ShiftModifier, "(", '9'},
      {Qt::Key_Minus, Qt::KeypadModifier, "-", 109},
      {Qt::Key_Period, Qt::KeypadModifier, ".", 110},
      {Qt::Key_0, Qt::KeypadModifier, "0", 96},
  };
  QtTextBox box;
  Log log;
  box.SetEvents(&log);
  std::string typed;
  for (const Typed& k : keys) {
    SendKey(box, k.qt_key, k.modifiers, QString::fromLatin1(k.text));
    typed += k.text;
  }
  ASSERT_EQ(log.downs.size(), std::size(keys));
  for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(log.downs[i], keys[i].key_code) << i;
  EXPECT_EQ(box.Text(), typed);
  EXPECT_EQ(log.shifts[2], kShiftMask);
}

TEST(QtTextBox, KeysThatTypeNothingRaiseNoKeyPress) {
  QtTextBox box;
  Log log;
  box.SetEvents(&log);
  box.SetText("ab");
  box.SetSelStart(1);
  SendKey(box, Qt::Key_Delete, {}, QStringLiteral("\x7f"));
  SendKey(box, Qt::Key_F5, {}, {});
  SendKey(box, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
  SendKey(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  EXPECT_EQ(log.downs, (std::vector<int>{46, 116, 'A', 'V'}));
  EXPECT_EQ(log.presses, (std::vector<int>{22})) << "Ctrl-V types its control code only";
  EXPECT_EQ(box.Text(), "a");
}

TEST(QtTextBox, ShowsOneCharacterPerByte) {
  QtTextBox box;
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  box.SetText(bytes);
  const QString shown = box.text();
  ASSERT_EQ(shown.size(), 255);
  EXPECT_EQ(shown[8], QChar(0x2409)) << "HT as its control picture";
  EXPECT_EQ(shown[127], QChar(0x20AC)) << "byte 128 as the euro sign";
  EXPECT_EQ(shown[139], QChar(0x0152)) << "byte 140, the code mark";
  EXPECT_EQ(shown[232], QChar(0xE9));
  box.SetSelStart(140);
  EXPECT_EQ(box.cursorPosition(), 140);
}

TEST(QtTextBox, PasteTakesTheFirstLineAsBytesUpToTheLimit) {
  QtTextBox box;
  Log log;
  box.SetEvents(&log);
  box.SetText("AB");
  box.SetSelStart(1);
  box.SetMaxLength(6);
  box.Paste(QString::fromUtf8("x\xe2\x82\xac\xe4\xb8\xad\xe2\x90\x89yz\nsecond line"));
  EXPECT_EQ(box.Text(), "Ax\x80\x09yB")
      << "the euro sign and HT's picture are bytes; the rest is cut";
  EXPECT_EQ(box.SelStart(), 5);
  EXPECT_EQ(log.changes, 2);
}

// The line edit places the caret and the selection by itself for the mouse
// (and selects all on a Tab into it); the box edits from what it placed,
// anchor included.
TEST(QtTextBox, EditsFromTheSelectionTheLineEditPlaced) {
  QtTextBox box;
  box.SetText("ab cd");
  box.setSelection(5, -2);  // dragged from the end back to 3
  EXPECT_EQ(box.SelStart(), 3);
  EXPECT_EQ(box.SelLength(), 2);
  SendKey(box, Qt::Key_Left, Qt::ShiftModifier, {});
  SendKey(box, Qt::Key_X, {}, QStringLiteral("x"));
  EXPECT_EQ(box.Text(), "abx");
  EXPECT_EQ(box.SelStart(), 3);
  box.setCursorPosition(1);
  SendKey(box, Qt::Key_Y, {}, QStringLiteral("y"));
  EXPECT_EQ(box.Text(), "aybx");
}

TEST(QtTextBox, MiddleButtonDoesNotPaste) {
  if (!QApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "no selection to paste";
  QApplication::clipboard()->setText(QStringLiteral("pasted"), QClipboard::Selection);
  QtTextBox box;
  box.resize(300, 30);
  box.SetText("ab");
  Press(box, QPoint(5, 15), Qt::MiddleButton);
  Release(box, QPoint(5, 15), Qt::MiddleButton);
  EXPECT_EQ(box.Text(), "ab");
}

}  // namespace
}  // namespace lintok::testing
