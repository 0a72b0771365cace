// SPDX-License-Identifier: Apache-2.0
#include "text_box_contract.h"

#include <limits>
#include <ostream>
#include <vector>

#include "core/controls/keys.h"

namespace lintok::testing {

std::string TextBoxUnderTestName(const ::testing::TestParamInfo<TextBoxUnderTest>& info) {
  return info.param.name;
}

void PrintTo(const TextBoxUnderTest& under_test, std::ostream* out) { *out << under_test.name; }

namespace {

// Records every event with the box's state at that moment, and lets a test
// change what a handler does.
class Recorder final : public TextBoxEvents {
 public:
  explicit Recorder(TextBox& box) : box_(box) {}

  void KeyDown(int& key_code, int shift) override {
    log.push_back("down " + std::to_string(key_code) + "/" + std::to_string(shift));
    if (on_key_down) on_key_down(key_code);
  }
  void KeyPress(int& key_ascii) override {
    log.push_back("press " + std::to_string(key_ascii));
    if (on_key_press) on_key_press(key_ascii);
  }
  void Change() override {
    log.push_back("change " + box_.Text() + " @" + std::to_string(box_.SelStart()));
    if (on_change) on_change();
  }
  void MouseDown(int, int, float, float) override {
    log.push_back("mousedown @" + std::to_string(box_.SelStart()));
    if (on_mouse_down) on_mouse_down();
  }
  void MouseUp(int, int, float, float) override {
    log.push_back("mouseup @" + std::to_string(box_.SelStart()) + "+" +
                  std::to_string(box_.SelLength()));
  }

  std::vector<std::string> log;
  std::function<void(int&)> on_key_down;
  std::function<void(int&)> on_key_press;
  std::function<void()> on_change;
  std::function<void()> on_mouse_down;

 private:
  TextBox& box_;
};

using Log = std::vector<std::string>;

void Select(TextBox& box, int start, int length) {
  box.SetSelStart(start);
  box.SetSelLength(length);
}

// --- Event order and what handlers may change ---------------------------

TEST_P(TextBoxContract, TypedCharacterRaisesKeyDownKeyPressThenChange) {
  Recorder events(Box());
  Box().SetEvents(&events);
  Driver().Key('A', 0, 'a');
  EXPECT_EQ(events.log, (Log{"down 65/0", "press 97", "change a @1"}));
  EXPECT_EQ(Box().Text(), "a");
}

TEST_P(TextBoxContract, DiscardedKeyDownStopsTheMoveButNotTheCharacter) {
  Box().SetText("abc");
  Box().SetSelStart(2);
  Recorder events(Box());
  events.on_key_down = [](int& code) { code = 0; };
  Box().SetEvents(&events);
  Driver().Key(vk::kLeft, 0, 0);
  EXPECT_EQ(Box().SelStart(), 2);
  Driver().Key(vk::kDelete, 0, 0);
  EXPECT_EQ(Box().Text(), "abc");
  Driver().Key(vk::kNumpad0, 0, '0');
  EXPECT_EQ(Box().Text(), "ab0c");
  EXPECT_EQ(events.log, (Log{"down 37/0", "down 46/0", "down 96/0", "press 48", "change ab0c @3"}));
}

TEST_P(TextBoxContract, KeyPressRefusesOrReplacesTheCharacter) {
  Recorder events(Box());
  events.on_key_press = [](int& ascii) { ascii = ascii == 'x' ? 0 : ascii - 32; };
  Box().SetEvents(&events);
  Driver().Key('X', 0, 'x');
  EXPECT_EQ(Box().Text(), "");
  Driver().Key('B', 0, 'b');
  EXPECT_EQ(Box().Text(), "B");
  EXPECT_EQ(events.log, (Log{"down 88/0", "press 120", "down 66/0", "press 98", "change B @1"}));
}

TEST_P(TextBoxContract, HandlerMovesTheCaretBeforeTheBoxMovesIt) {
  Box().SetText("abcdef");
  Box().SetSelStart(1);
  Recorder events(Box());
  events.on_key_down = [this](int&) { Box().SetSelStart(4); };
  Box().SetEvents(&events);
  Driver().Key(vk::kRight, 0, 0);
  EXPECT_EQ(Box().SelStart(), 5);
}

TEST_P(TextBoxContract, SettingTheTextRaisesChangeAtOnceWithTheCaretAtTheStart) {
  Box().SetText("old text");
  Box().SetSelStart(5);
  Recorder events(Box());
  Box().SetEvents(&events);
  Box().SetText("new");
  events.log.push_back("after");
  EXPECT_EQ(events.log, (Log{"change new @0", "after"}));
  EXPECT_EQ(Box().SelLength(), 0);
  Box().SetText("new");
  EXPECT_EQ(events.log.size(), 2u) << "the same text is no change";
}

TEST_P(TextBoxContract, ChangeHandlerMaySetTheTextAgain) {
  Recorder events(Box());
  events.on_change = [this] {
    if (Box().Text() == "5") Box().SetText("0");
  };
  Box().SetEvents(&events);
  Driver().Key('5', 0, '5');
  EXPECT_EQ(Box().Text(), "0");
  EXPECT_EQ(events.log, (Log{"down 53/0", "press 53", "change 5 @1", "change 0 @0"}));
}

TEST_P(TextBoxContract, KeyWithAltMakesNoEdit) {
  Box().SetText("abc");
  Box().SetSelStart(3);
  Driver().Key(vk::kLeft, kAltMask, 0);
  Driver().Key(vk::kDelete, kAltMask, 0);
  EXPECT_EQ(Box().Text(), "abc");
  EXPECT_EQ(Box().SelStart(), 3);
}

// --- The box's own edits and moves ---------------------------------------

struct EditCase {
  const char* name;
  const char* text;
  int start;
  int length;
  int key_code;
  int shift;
  int ascii;
  const char* after;
  int after_start;
  int after_length;
};

const EditCase kEdits[] = {
    {"LeftMovesOne", "abcd", 2, 0, vk::kLeft, 0, 0, "abcd", 1, 0},
    {"LeftStopsAtStart", "abcd", 0, 0, vk::kLeft, 0, 0, "abcd", 0, 0},
    {"UpMovesLikeLeft", "abcd", 2, 0, vk::kUp, 0, 0, "abcd", 1, 0},
    {"RightMovesOne", "abcd", 2, 0, vk::kRight, 0, 0, "abcd", 3, 0},
    {"RightStopsAtEnd", "abcd", 4, 0, vk::kRight, 0, 0, "abcd", 4, 0},
    {"DownMovesLikeRight", "abcd", 2, 0, vk::kDown, 0, 0, "abcd", 3, 0},
    {"CtrlDoesNotChangeAMove", "ab cd", 1, 0, vk::kRight, kCtrlMask, 0, "ab cd", 2, 0},
    {"LeftWithSelectionGoesToItsStart", "abcdef", 1, 3, vk::kLeft, 0, 0, "abcdef", 1, 0},
    {"RightWithSelectionGoesToItsEnd", "abcdef", 1, 3, vk::kRight, 0, 0, "abcdef", 4, 0},
    {"ShiftRightExtendsAtTheCaretEnd", "abcdef", 1, 2, vk::kRight, kShiftMask, 0, "abcdef", 1, 3},
    {"ShiftLeftShrinksAtTheCaretEnd", "abcdef", 1, 2, vk::kLeft, kShiftMask, 0, "abcdef", 1, 1},
    {"ShiftLeftFromACaretSelectsBackwards", "abcdef", 3, 0, vk::kLeft, kShiftMask, 0, "abcdef", 2,
     1},
    {"HomeGoesToStart", "abcd", 3, 0, vk::kHome, 0, 0, "abcd", 0, 0},
    {"EndGoesToEnd", "abcd", 1, 0, vk::kEnd, 0, 0, "abcd", 4, 0},
    {"ShiftEndSelectsToEnd", "abcd", 1, 0, vk::kEnd, kShiftMask, 0, "abcd", 1, 3},
    {"ShiftHomeSelectsToStart", "abcd", 3, 0, vk::kHome, kShiftMask, 0, "abcd", 0, 3},
    {"DeleteRemovesTheNextCharacter", "abcd", 1, 0, vk::kDelete, 0, 0, "acd", 1, 0},
    {"DeleteAtEndDoesNothing", "abcd", 4, 0, vk::kDelete, 0, 0, "abcd", 4, 0},
    {"DeleteRemovesTheSelection", "abcdef", 1, 3, vk::kDelete, 0, 0, "aef", 1, 0},
    {"BackspaceRemovesThePreviousCharacter", "abcd", 2, 0, vk::kBack, 0, vk::kBack, "acd", 1, 0},
    {"BackspaceAtStartDoesNothing", "abcd", 0, 0, vk::kBack, 0, vk::kBack, "abcd", 0, 0},
    {"BackspaceRemovesTheSelection", "abcdef", 1, 3, vk::kBack, 0, vk::kBack, "aef", 1, 0},
    {"CharacterReplacesTheSelection", "abcdef", 1, 3, 'X', kShiftMask, 'X', "aXef", 2, 0},
    {"ControlCharacterIsNotInserted", "abcd", 2, 0, 'C', kCtrlMask, 3, "abcd", 2, 0},
    {"HighByteIsOneCharacter", "abcd", 2, 0, 0, 0, 200,
     "ab\xc8"
     "cd",
     3, 0},
};

TEST_P(TextBoxContract, OwnEditingOfTheBox) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.name);
    Box().SetText(c.text);
    Select(Box(), c.start, c.length);
    Driver().Key(c.key_code, c.shift, c.ascii);
    EXPECT_EQ(Box().Text(), c.after);
    EXPECT_EQ(Box().SelStart(), c.after_start);
    EXPECT_EQ(Box().SelLength(), c.after_length);
  }
}

TEST_P(TextBoxContract, TextIsBytesAndPositionsCountBytes) {
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  Box().SetText(bytes);
  EXPECT_EQ(Box().Text(), bytes);
  Box().SetSelStart(200);
  Box().SetSelLength(3);
  Driver().Key(vk::kDelete, 0, 0);
  EXPECT_EQ(Box().Text().size(), 252u);
  EXPECT_EQ(static_cast<unsigned char>(Box().Text()[200]), 204);
}

// --- Maximum length and selection limits ---------------------------------

TEST_P(TextBoxContract, MaximumLengthLimitsTypingOnly) {
  Box().SetText("abcdef");
  Box().SetMaxLength(3);
  EXPECT_EQ(Box().Text(), "abcdef") << "setting the limit never cuts";
  EXPECT_EQ(Box().MaxLength(), 3);
  Box().SetSelStart(6);
  Driver().Key('G', 0, 'g');
  EXPECT_EQ(Box().Text(), "abcdef");
  Box().SetText("abcdefgh");
  EXPECT_EQ(Box().Text(), "abcdefgh") << "text from code is not limited";
  Box().SetText("ab");
  Box().SetSelStart(2);
  Driver().Key('C', 0, 'c');
  Driver().Key('D', 0, 'd');
  EXPECT_EQ(Box().Text(), "abc");
  Select(Box(), 1, 1);
  Driver().Key('X', 0, 'x');
  EXPECT_EQ(Box().Text(), "axc") << "replacing a selection at the limit is allowed";
  Box().SetMaxLength(0);
  Box().SetSelStart(3);
  Driver().Key('D', 0, 'd');
  EXPECT_EQ(Box().Text(), "axcd") << "0 is no limit";
}

TEST_P(TextBoxContract, SelectionIsClampedToTheText) {
  Box().SetText("abcd");
  Box().SetSelStart(99);
  EXPECT_EQ(Box().SelStart(), 4);
  Box().SetSelStart(-5);
  EXPECT_EQ(Box().SelStart(), 0);
  Box().SetSelStart(1);
  Box().SetSelLength(99);
  EXPECT_EQ(Box().SelStart(), 1);
  EXPECT_EQ(Box().SelLength(), 3);
  Box().SetSelLength(-2);
  EXPECT_EQ(Box().SelLength(), 0);
  Box().SetSelStart(3);
  Box().SetSelLength(std::numeric_limits<int>::max());  // no overflow past the end
  EXPECT_EQ(Box().SelStart(), 3);
  EXPECT_EQ(Box().SelLength(), 1);
  Select(Box(), 1, 2);
  Box().SetSelStart(2);
  EXPECT_EQ(Box().SelLength(), 0) << "setting the start clears the selection";
}

// --- Mouse ----------------------------------------------------------------

TEST_P(TextBoxContract, ClickPlacesTheCaretBeforeMouseDown) {
  Box().SetText("abcdef");
  Recorder events(Box());
  Box().SetEvents(&events);
  Driver().Click(4);
  EXPECT_EQ(events.log, (Log{"mousedown @4", "mouseup @4+0"}));
  EXPECT_EQ(Box().SelStart(), 4);
}

TEST_P(TextBoxContract, DragExtendsFromWhereMouseDownLeftTheCaret) {
  Box().SetText("abcdefgh");
  Recorder events(Box());
  Box().SetEvents(&events);
  Driver().Drag(2, 6);
  EXPECT_EQ(events.log.back(), "mouseup @2+4");
  events.on_mouse_down = [this] { Box().SetSelStart(3); };
  Driver().Drag(5, 1);
  EXPECT_EQ(events.log.back(), "mouseup @1+2");
}

TEST_P(TextBoxContract, FocusAndHelpTopic) {
  Box().SetFocus();
  EXPECT_TRUE(Box().HasFocus());
  Box().SetHelpContextID(280);
  EXPECT_EQ(Box().HelpContextID(), 280);
}

}  // namespace

}  // namespace lintok::testing

namespace lintok::testing {
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TextBoxContract);
}  // namespace lintok::testing
