// SPDX-License-Identifier: Apache-2.0
// Typing into the data box: the key filters of each symbology, the Codabar
// start and stop rules, UPC-E's number system and the redraw after changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controls/keys.h"
#include "workbench_fixture.h"

namespace lintok::testing {
namespace {

struct Typing {
  const char* name;
  int position;  // symbology list position
  int option;
  const char* script;
  const char* data;
  int caret;
  std::vector<int> messages;
};

const Typing kTyping[] = {
    {"Code39MakesLettersCapital", 0, -1, "t:ab-1", "AB-1", 4, {}},
    {"Code39TakesItsPunctuation", 0, -1, "t:$%&+./_", "$%&+./ ", 7, {}},
    {"Code39RefusesOthers", 0, -1, "t:*#!=a", "A", 1, {}},
    {"Code39Mod43", 0, 1, "t:x9", "X9", 2, {}},
    {"InterleavedDigitsOnly", 2, 1, "t:1a2 bs t:3", "13", 2, {}},
    {"MsiDigitsOnly", 5, -1, "t:12ab3", "123", 3, {}},
    {"Ean13DigitsOnly", 6, -1, "t:12x3", "123", 3, {}},
    {"Ean13StopsAtTwelve", 6, -1, "t:1234567890123", "123456789012", 12, {}},
    {"Ean14DigitsOnly", 10, -1, "t:1-2", "12", 2, {}},
    {"UpcENumberSystemOfSevenBecomesZero", 9, -1, "t:7", "0", 1, {}},
    {"UpcEOneStays", 9, -1, "t:12", "12", 2, {}},
    {"UpcEFirstDigitLeftAloneBecomesZero", 9, -1, "t:05 caret:0 del", "0", 0, {}},
    {"CodabarNeedsAStartCharacter", 3, -1, "t:1", "", 0, {10}},
    {"CodabarPunctuationNeedsAStartCharacter", 3, -1, "t:$", "", 0, {10}},
    {"CodabarStartLetterCapital", 3, -1, "t:a", "A", 1, {}},
    {"CodabarNoSecondLetterRightAway", 3, -1, "t:ab", "A", 1, {}},
    {"CodabarStopLetterFillsTheBox", 3, -1, "t:a123b4", "A123B", 5, {}},
    {"CodabarBackspaceOverTheStopReopensTheBox", 3, -1, "t:a123b bs t:45", "A12345", 6, {}},
    {"CodabarBackspaceWithTwoCharactersEmpties", 3, -1, "t:a1 bs", "", 0, {}},
    {"CodabarBackspaceWithOneCharacterEmpties", 3, -1, "t:a bs", "", 0, {}},
    {"CodabarWholeTextSelectedNeedsAStart", 3, -1, "t:a12 sel:0+3 t:5", "A12", 0, {10}},
    {"CodabarOthersRefused", 3, -1, "t:a1x*e", "A1", 2, {}},
    {"ClsiPunctuationRefusedSilently", 4, -1, "t:a$1", "A1", 2, {}},
    {"ClsiFourteenCharactersTakeNoDigit", 4, -1, "t:a12345678901234", "A1234567890123", 14, {}},
    {"ClsiStopStillFits", 4, -1, "t:a12345678901234bc", "A1234567890123B", 15, {}},
    {"WholeTextBackspaceEmptiesTheBox", 2, -1, "t:1234 sel:0+4 bs", "", 0, {}},
    {"KeyDownDiscardsUpDownInsertAndKeypadZero", 0, -1, "t:AB up down ins kp0", "AB0", 3, {}},
    {"LeftStillMoves", 0, -1, "t:AB left t:C", "ACB", 2, {}},
    {"ExtendedTakesPrintableOnly", 0, 2, "t:a~", "a~", 2, {}},
};

TEST(DataEditor, KeyFiltersBySymbology) {
  for (const Typing& t : kTyping) {
    SCOPED_TRACE(t.name);
    Workbench bench;
    bench.Start(t.position, t.option);
    bench.Run(t.script);
    EXPECT_EQ(bench.Text(), t.data);
    EXPECT_EQ(bench.BcText.SelStart(), t.caret);
    EXPECT_EQ(bench.MessageNumbers(), t.messages);
  }
}

// Up, Down, Insert and the keypad's 0 are discarded at key down, each on its
// own: with the caret inside the data the box would move it for Up and Down,
// and the key code itself must come back as 0.
TEST(DataEditor, KeyDownDiscardsUpDownInsertAndKeypadZeroEachAlone) {
  const struct {
    const char* name;
    int position, option;
    const char* script;
    const char* data;
    int caret;
  } cases[] = {
      {.name = "Code39Up",
       .position = 0,
       .option = -1,
       .script = "t:ABC caret:2 up",
       .data = "ABC",
       .caret = 2},
      {.name = "Code39Down",
       .position = 0,
       .option = -1,
       .script = "t:ABC caret:2 down",
       .data = "ABC",
       .caret = 2},
      {.name = "Code39ShiftUp",
       .position = 0,
       .option = -1,
       .script = "t:ABC caret:2 S-up",
       .data = "ABC",
       .caret = 2},
      {.name = "Code39Insert",
       .position = 0,
       .option = -1,
       .script = "t:ABC caret:2 ins",
       .data = "ABC",
       .caret = 2},
      {.name = "Code39KeypadZeroTypesItsCharacter",
       .position = 0,
       .option = -1,
       .script = "t:ABC caret:2 kp0",
       .data = "AB0C",
       .caret = 3},
      {.name = "Code128Up",
       .position = 12,
       .option = 2,
       .script = "t:ABC click:2 up",
       .data = "ABC",
       .caret = 2},
      {.name = "Code128Down",
       .position = 12,
       .option = 2,
       .script = "t:ABC click:2 down",
       .data = "ABC",
       .caret = 2},
      {.name = "Code128Insert",
       .position = 12,
       .option = 2,
       .script = "t:ABC click:2 ins",
       .data = "ABC",
       .caret = 2},
      {.name = "FullAsciiDown",
       .position = 0,
       .option = 2,
       .script = "t:ABC click:2 S-down",
       .data = "ABC",
       .caret = 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Start(c.position, c.option);
    bench.Run(c.script);
    EXPECT_EQ(bench.Text(), c.data);
    EXPECT_EQ(bench.BcText.SelStart(), c.caret);
    EXPECT_EQ(bench.BcText.SelLength(), 0);
  }
  for (int position : {0, 12}) {
    Workbench bench;
    bench.Start(position, position == 12 ? 2 : -1);
    bench.Run("t:ABC caret:2");
    for (int key : {vk::kUp, vk::kDown, vk::kInsert, vk::kNumpad0}) {
      for (int shift : {0, kShiftMask, kCtrlMask}) {
        int code = key;
        bench.main->BcText_KeyDown(code, shift);
        EXPECT_EQ(code, 0) << "key " << key << " shift " << shift << " position " << position;
      }
    }
    int left = vk::kLeft;
    bench.main->BcText_KeyDown(left, 0);
    EXPECT_EQ(left, vk::kLeft) << "Left is the box's";
  }
}

TEST(DataEditor, ControlCharactersOnlyComeFromTheList) {
  for (int position : {0, 1, 12}) {
    Workbench bench;
    bench.Start(position, position == 0 ? 2 : -1);
    for (int c : {1, 3, 9, 22, 24, 127}) bench.BcText.Key(0, kCtrlMask, c);
    EXPECT_EQ(bench.Text(), "") << position;
  }
}

TEST(DataEditor, CodabarPreviewWaitsForTheSecondCharacter) {
  Workbench bench;
  bench.Start("codabar");
  const std::size_t calls = bench.encoders.calls.size();
  const int clearings = bench.Picture1.Clearings();
  bench.Run("t:a");
  EXPECT_EQ(bench.encoders.calls.size(), calls);
  EXPECT_EQ(bench.Picture1.Clearings(), clearings);
  bench.Run("t:1");
  EXPECT_EQ(bench.encoders.calls.back().data, "A1");
}

TEST(DataEditor, ClsiLimitComesBackAfterEveryRedraw) {
  Workbench bench;
  bench.Start("clsi-codabar");
  bench.Run("t:a1b");
  EXPECT_EQ(bench.BcText.MaxLength(), 15) << "the stop letter does not lock the box";
  bench.Run("t:" + std::string(20, '2'));
  EXPECT_LE(bench.Text().size(), 15u);
}

// However the stop letter goes, the data box takes data again: Backspace over
// the whole text, Delete, typing over a selection, a new start letter over
// the whole text.
TEST(DataEditor, CodabarLimitEndsWithTheStopLetter) {
  const struct {
    const char* name;
    int position;  // Codabar or CLSI Codabar
    const char* script;
    const char* data;
    int max_length;
  } cases[] = {
      {.name = "WholeTextBackspace",
       .position = 3,
       .script = "t:a123b sel:0+5 bs t:b1234567",
       .data = "B1234567",
       .max_length = 32},
      {.name = "WholeTextBackspaceClsi",
       .position = 4,
       .script = "t:a123b sel:0+5 bs t:b1234567",
       .data = "B1234567",
       .max_length = 15},
      {.name = "DeleteTheStop",
       .position = 3,
       .script = "t:a123b caret:4 del t:456",
       .data = "A123456",
       .max_length = 32},
      {.name = "TypedOverTheStop",
       .position = 3,
       .script = "t:a123b sel:4+1 t:456",
       .data = "A123456",
       .max_length = 32},
      {.name = "TypedOverTheEnd",
       .position = 3,
       .script = "t:a123b sel:3+2 t:4567",
       .data = "A124567",
       .max_length = 32},
      {.name = "NewStartOverTheWholeText",
       .position = 3,
       .script = "t:a123b sel:0+5 t:c12345",
       .data = "C12345",
       .max_length = 32},
      {.name = "NewStartOverTheWholeTextClsi",
       .position = 4,
       .script = "t:a123b sel:0+5 t:c12345",
       .data = "C12345",
       .max_length = 15},
      {.name = "StopStillLimits",
       .position = 3,
       .script = "t:a123b sel:0+5 t:c12d3",
       .data = "C12D",
       .max_length = 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Start(c.position);
    bench.Run(c.script);
    EXPECT_EQ(bench.Text(), c.data);
    EXPECT_EQ(bench.BcText.MaxLength(), c.max_length);
    EXPECT_EQ(bench.MessageNumbers(), std::vector<int>{});
  }
}

TEST(DataEditor, WholeTextBackspaceResetsCodeOneTwentyEightAuto) {
  Workbench bench;
  bench.Start("code128");
  bench.Run("t:123456");
  ASSERT_EQ(bench.settings.StartSubset, Code128Subset::kC);
  bench.Run("sel:0+6 bs");
  EXPECT_EQ(bench.Text(), "");
  EXPECT_EQ(bench.settings.StartSubset, Code128Subset::kB);
  EXPECT_EQ(bench.settings.SubsetNo, Code128Subset::kB);
  EXPECT_EQ(bench.cmboExData.Text(), "129 - FNC3");
  EXPECT_EQ(bench.settings.DataCount, 0);
}

TEST(DataEditor, CodeOneTwentyEightAutoFollowsTheEncodersStart) {
  const struct {
    const char* script;
    Code128Subset start;
    Code128Subset subset;
  } cases[] = {
      {.script = "t:12345", .start = Code128Subset::kC, .subset = Code128Subset::kC},
      {.script = "t:1234", .start = Code128Subset::kB, .subset = Code128Subset::kB},
      {.script = "list:134 list:9", .start = Code128Subset::kB, .subset = Code128Subset::kA},
      {.script = "t:ab", .start = Code128Subset::kB, .subset = Code128Subset::kB}};
  for (const auto& c : cases) {
    Workbench bench;
    bench.Start("code128");
    bench.Run("t:x bs");  // the first key sets the start subset
    bench.Run(c.script);
    EXPECT_EQ(bench.settings.StartSubset, c.start) << c.script;
    EXPECT_EQ(bench.settings.SubsetNo, c.subset) << c.script;
    EXPECT_EQ(bench.settings.DataCount, static_cast<int>(bench.Text().size()));
  }
}

}  // namespace
}  // namespace lintok::testing
