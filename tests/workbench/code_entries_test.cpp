// SPDX-License-Identifier: Apache-2.0
// Editing data that holds code entries: caret moves, deletion, selection and
// Code 128 typing, each row one scenario from a freshly chosen symbology.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "workbench_fixture.h"

namespace lintok::testing {
namespace {

struct Scenario {
  const char* name;
  const char* variant;  // "code39-ascii" or one of Code 128
  const char* script;   // user actions (see Workbench::Run)
  const char* data;     // readable data afterwards (see Data)
  int caret;
  int selection = 0;
  std::vector<int> messages = {};
  std::optional<Code128Subset> subset = {};  // SubsetNo afterwards, where it matters
  std::optional<PendingShift> shift = {};
};

void Check(const Scenario& s) {
  SCOPED_TRACE(s.name);
  Workbench bench;
  bench.Start(s.variant);
  bench.Run(s.script);
  EXPECT_EQ(Readable(bench.Text()), Readable(Data(s.data)));
  EXPECT_EQ(bench.BcText.SelStart(), s.caret);
  EXPECT_EQ(bench.BcText.SelLength(), s.selection);
  EXPECT_EQ(bench.MessageNumbers(), s.messages);
  if (s.subset) {
    EXPECT_EQ(bench.settings.SubsetNo, *s.subset);
  }
  if (s.shift) {
    EXPECT_EQ(bench.settings.Shift, *s.shift);
    if (*s.shift != PendingShift::kNone) {
      EXPECT_EQ(bench.main->ShiftPos, bench.BcText.SelStart());
    }
  }
}

const Scenario kShiftUnits[] = {
    {.name = "PendingShiftPinsTheCaret",
     .variant = "code128b",
     .script = "t:AB list:131 click:1 left right home end del S-right click:5 drag:0-9 up",
     .data = "AB[131 SHIFT]",
     .caret = 9,
     .subset = Code128Subset::kA,
     .shift = PendingShift::kFromB},
    {.name = "ShiftedCharacterComesFromTheOtherSubset",
     .variant = "code128b",
     .script = "t:AB list:131 t:x",
     .data = "AB[131 SHIFT]X",
     .caret = 10,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kNone},
    {.name = "BackspaceCancelsAPendingShift",
     .variant = "code128b",
     .script = "t:AB list:131 bs",
     .data = "AB",
     .caret = 2,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kNone},
    {.name = "LeftLeavesAShiftedEntryWithItsShift",
     .variant = "code128b",
     .script = "t:AB list:131 list:9 left",
     .data = "AB[131 SHIFT][9 HT]",
     .caret = 2,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kNone},
    {.name = "RightStepsOverAShiftedUnit",
     .variant = "code128b",
     .script = "t:AB list:131 list:9 left right",
     .data = "AB[131 SHIFT][9 HT]",
     .caret = 13,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kNone},
    {.name = "DeleteRemovesAShiftedUnit",
     .variant = "code128b",
     .script = "t:AB list:131 list:9 left del",
     .data = "AB",
     .caret = 2,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kNone},
    {.name = "BackspaceOverAShiftedCharacterMakesTheShiftPendingAgain",
     .variant = "code128b",
     .script = "t:AB list:131 t:x bs",
     .data = "AB[131 SHIFT]",
     .caret = 9,
     .subset = Code128Subset::kA,
     .shift = PendingShift::kFromB},
    {.name = "ShiftFromA",
     .variant = "code128a",
     .script = "t:AB list:131 t:x",
     .data = "AB[131 SHIFT]x",
     .caret = 10,
     .subset = Code128Subset::kA,
     .shift = PendingShift::kNone},
    // A paste is no typed key: what it puts in is taken as it is, and its
    // first character is the one the waiting SHIFT shifts.
    {.name = "PasteGivesAPendingShiftItsCharacter",
     .variant = "code128b",
     .script = "t:AB list:131 paste:*",
     .data = "AB[131 SHIFT]*",
     .caret = 10,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kNone},
    {.name = "PastedTextAfterAShiftFromA",
     .variant = "code128a",
     .script = "t:AB list:131 paste:xy",
     .data = "AB[131 SHIFT]xy",
     .caret = 11,
     .subset = Code128Subset::kA,
     .shift = PendingShift::kNone},
    {.name = "ShiftedEntryReturnsToTheSubsetBeforeTheShift",
     .variant = "code128b",
     .script = "t:A list:134 t:B list:131 list:135",
     .data = "A[134 CODE A]B[131 SHIFT][135 FNC1]",
     .caret = 23,
     .subset = Code128Subset::kA,
     .shift = PendingShift::kNone},
    {.name = "LeftFromAfterAShiftedCharacterGoesBeforeTheShift",
     .variant = "code128a",
     .script = "t:AB list:131 t:x left",
     .data = "AB[131 SHIFT]x",
     .caret = 2,
     .subset = Code128Subset::kA,
     .shift = PendingShift::kNone},
    {.name = "ShiftRightSelectsAWholeShiftedUnit",
     .variant = "code128a",
     .script = "t:AB list:131 t:x home S-right S-right S-right",
     .data = "AB[131 SHIFT]x",
     .caret = 0,
     .selection = 10,
     .shift = PendingShift::kNone},
    {.name = "ListWhileShiftPendingRefusesASecondShift",
     .variant = "code128b",
     .script = "t:AB list:131 list:131",
     .data = "AB[131 SHIFT]",
     .caret = 9,
     .messages = {2},
     .subset = Code128Subset::kA,
     .shift = PendingShift::kFromB},
    {.name = "CtrlEndWorksOutTheSubsetAtTheEnd",
     .variant = "code128b",
     .script = "t:A list:134 t:B click:1 C-end list:131",
     .data = "A[134 CODE A]B[131 SHIFT]",
     .caret = 17,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kFromA},
    {.name = "BackspaceOverASelectionDraggedBackIntoAShiftedCharacterTakesItsShift",
     .variant = "code128b",
     .script = "t:s list:131 t:!0 list:131 t:.0 drag:19-8 bs",
     .data = "s",
     .caret = 1,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kNone},
    {.name = "BackspaceOfAShiftedCharacterWithinTheDataMakesItsShiftWaitAgain",
     .variant = "code128b",
     .script = "t:s list:131 t:!0 click:9 bs",
     .data = "s[131 SHIFT]0",
     .caret = 8,
     .subset = Code128Subset::kA,
     .shift = PendingShift::kFromB},
    {.name = "DeleteOfASelectionDraggedBackIntoAShiftedCharacterTakesItsShift",
     .variant = "code128b",
     .script = "t:s list:131 t:!0 list:131 t:.0 drag:19-8 del t:xy",
     .data = "sxy",
     .caret = 3,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kNone},
    {.name = "TypingOverSuchASelectionTakesTheShiftToo",
     .variant = "code128b",
     .script = "t:s list:131 t:!0 list:131 t:.0 drag:19-8 t:xy",
     .data = "sxy",
     .caret = 3,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kNone},
    {.name = "DeleteOfTheSameSelectionDraggedForwards",
     .variant = "code128b",
     .script = "t:s list:131 t:!0 list:131 t:.0 drag:8-19 del",
     .data = "s",
     .caret = 1,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kNone},
    {.name = "ShiftedCodeEntryReturnsToTheSubset",
     .variant = "code128a",
     .script = "t:AB list:131 list:129 t:x",
     .data = "AB[131 SHIFT][129 FNC3]X",
     .caret = 16,
     .subset = Code128Subset::kA,
     .shift = PendingShift::kNone},
};

const Scenario kMouse[] = {
    {.name = "ClickBeforeTheMidpointOfALabelGoesBeforeTheEntry",
     .variant = "code128a",
     .script = "t:A list:9 t:B click:3",
     .data = "A[9 HT]B",
     .caret = 1},
    {.name = "ClickAtTheMidpointOfALabelGoesAfterTheEntry",
     .variant = "code128a",
     .script = "t:A list:9 t:B click:4",
     .data = "A[9 HT]B",
     .caret = 5},
    {.name = "ClickInAShiftedEntryGoesBeforeItsShift",
     .variant = "code128a",
     .script = "t:A list:131 list:129 t:B click:10",
     .data = "A[131 SHIFT][129 FNC3]B",
     .caret = 1},
    {.name = "ClickRightAfterAShiftGoesBeforeIt",
     .variant = "code128a",
     .script = "t:A list:131 t:x t:B click:8",
     .data = "A[131 SHIFT]xB",
     .caret = 1},
    {.name = "DragBackToBehindAShiftTakesTheShiftIn",
     .variant = "code128a",
     .script = "t:A list:131 t:x t:B drag:10-8",
     .data = "A[131 SHIFT]xB",
     .caret = 1,
     .selection = 9},
    {.name = "DragBackToBehindAShiftTakesItInWhenAnotherShiftEndsTheSelection",
     .variant = "code128b",
     .script = "t:s list:131 t:!0 list:131 t:.0 drag:19-8",
     .data = "s[131 SHIFT]!0[131 SHIFT].0",
     .caret = 1,
     .selection = 18},
    {.name = "DragBackIntoAShiftedEntryTakesItsShiftWhenAnotherShiftEndsTheSelection",
     .variant = "code128a",
     .script = "t:A list:131 list:129 t:B list:131 t:x drag:23-11",
     .data = "A[131 SHIFT][129 FNC3]B[131 SHIFT]x",
     .caret = 1,
     .selection = 22},
    {.name = "DragFromALabelIntoTheNextEntryTakesBothWhole",
     .variant = "code128b",
     .script = "t:A list:135 list:129 t:C drag:4-10",
     .data = "A[135 FNC1][129 FNC3]C",
     .caret = 1,
     .selection = 12},
    {.name = "DragEndingAfterAShiftTakesWhatItShifts",
     .variant = "code128a",
     .script = "t:A list:131 t:x t:B drag:0-8",
     .data = "A[131 SHIFT]xB",
     .caret = 0,
     .selection = 9},
};

const Scenario kProtectedCommands[] = {
    {.name = "DeleteOfAnEmbeddedCommandIsRefused",
     .variant = "code128b",
     .script = "t:AB list:132 t:12 click:2 del",
     .data = "AB[132 CODE C]12",
     .caret = 2,
     .messages = {3},
     .subset = Code128Subset::kB},
    {.name = "DeleteOfACommandThatEndsTheDataRemovesIt",
     .variant = "code128b",
     .script = "t:AB list:132 click:2 del",
     .data = "AB",
     .caret = 2,
     .subset = Code128Subset::kB},
    {.name = "BackspaceAfterAnEmbeddedCommandIsRefused",
     .variant = "code128b",
     .script = "t:AB list:132 t:12 click:10 bs",
     .data = "AB[132 CODE C]12",
     .caret = 10,
     .messages = {3}},
    {.name = "BackspaceRemovesACommandOnceNothingFollows",
     .variant = "code128b",
     .script = "t:AB list:132 t:12 bs bs bs",
     .data = "AB",
     .caret = 2,
     .subset = Code128Subset::kB},
    {.name = "DeleteOfASelectionStopsAtACommand",
     .variant = "code128b",
     .script = "t:AB list:132 t:12 drag:1-10 del",
     .data = "A[132 CODE C]12",
     .caret = 1,
     .messages = {3}},
    {.name = "DeleteOfASelectionEndingWithTheLastCommand",
     .variant = "code128b",
     .script = "t:AB list:132 drag:1-10 del",
     .data = "A",
     .caret = 1},
    {.name = "RefusedBackspaceLeavesTheSubsetOfTheCaret",
     .variant = "code128b",
     .script = "t:A list:132 t:12 drag:1-11 bs t:x",
     .data = "A[132 CODE C]12",
     .caret = 11,
     .messages = {3},
     .subset = Code128Subset::kC},
    {.name = "RightOverASelectionWorksOutTheSubsetWhereItEnds",
     .variant = "code128b",
     .script = "t:A list:134 t:B drag:0-10 right list:131",
     .data = "A[134 CODE A]B[131 SHIFT]",
     .caret = 17,
     .subset = Code128Subset::kB,
     .shift = PendingShift::kFromA},
    {.name = "BackspaceRemovesAShiftedFunctionCode",
     .variant = "code128b",
     .script = "t:AB list:131 list:134 t:CD click:15 bs",
     .data = "AB[131 SHIFT]CD",
     .caret = 9,
     .subset = Code128Subset::kA,
     .shift = PendingShift::kFromB},
    {.name = "BackspaceAfterACommandRightBehindAShiftedCharacterIsRefused",
     .variant = "code128b",
     .script = "t:A list:131 t:x list:134 t:BC click:17 bs",
     .data = "A[131 SHIFT]X[134 CODE A]BC",
     .caret = 17,
     .messages = {3},
     .subset = Code128Subset::kA},
    {.name = "TypingOverACommandIsRefused",
     .variant = "code128b",
     .script = "t:AB list:132 t:12 drag:1-10 t:x",
     .data = "AB[132 CODE C]12",
     .caret = 1,
     .selection = 9,
     .messages = {5}},
    {.name = "TypingOverASelectionFromTheStartReplacesIt",
     .variant = "code128b",
     .script = "t:AB list:132 t:12 drag:0-10 t:x",
     .data = "x12",
     .caret = 1},
    {.name = "CommandsCannotBeInsertedWithinData",
     .variant = "code128a",
     .script = "t:AB caret:1 list:132",
     .data = "AB",
     .caret = 1,
     .messages = {1}},
    {.name = "SubsetCTakesCommandsAnywhere",
     .variant = "code128c",
     .script = "t:1234 click:2 list:134",
     .data = "12[134 CODE A]34",
     .caret = 10,
     .subset = Code128Subset::kA},
};

// Selections made from the keyboard grow to the right only, and a Shift key
// never drops them.
const Scenario kKeyboardSelections[] = {
    {.name = "ShiftRightAtTheEndKeepsTheSelection",
     .variant = "code128b",
     .script = "t:ABCD S-home S-right",
     .data = "ABCD",
     .caret = 0,
     .selection = 4,
     .subset = Code128Subset::kB},
    {.name = "ShiftRightAtTheEndKeepsASelectionOfEntries",
     .variant = "code39-ascii",
     .script = "t:A list:9 t:B S-home S-right",
     .data = "A[9 HT]B",
     .caret = 0,
     .selection = 6},
    {.name = "ShiftRightAtTheEndKeepsASelectedShiftedUnit",
     .variant = "code128a",
     .script = "t:AB list:131 t:x caret:2 S-right S-right",
     .data = "AB[131 SHIFT]x",
     .caret = 2,
     .selection = 8,
     .subset = Code128Subset::kA,
     .shift = PendingShift::kNone},
    {.name = "ShiftLeftIsDiscarded",
     .variant = "code128b",
     .script = "t:ABC S-left",
     .data = "ABC",
     .caret = 3,
     .subset = Code128Subset::kB},
    {.name = "ShiftLeftKeepsASelection",
     .variant = "code128b",
     .script = "t:ABC drag:1-3 S-left",
     .data = "ABC",
     .caret = 1,
     .selection = 2,
     .subset = Code128Subset::kB},
    {.name = "ShiftLeftAfterAnEntryIsDiscarded",
     .variant = "code39-ascii",
     .script = "t:A list:9 S-left",
     .data = "A[9 HT]",
     .caret = 5},
    {.name = "ShiftEndAfterShiftHomeWorksOutTheSubsetAtTheEnd",
     .variant = "code128c",
     .script = "t:12 list:134 t:X S-home S-end",
     .data = "12[134 CODE A]X",
     .caret = 11,
     .subset = Code128Subset::kA},
    {.name = "TypingAfterShiftHomeAndShiftEnd",
     .variant = "code128c",
     .script = "t:12 list:134 t:X S-home S-end t:y",
     .data = "12[134 CODE A]XY",
     .caret = 12,
     .subset = Code128Subset::kA},
    {.name = "CtrlShiftEndAfterShiftHome",
     .variant = "code128c",
     .script = "t:12 list:134 t:X S-home C-S-end",
     .data = "12[134 CODE A]X",
     .caret = 11,
     .subset = Code128Subset::kA},
    {.name = "ShiftEndAfterAShorterShiftHomeSelectsFromWhereShiftHomeStarted",
     .variant = "code128c",
     .script = "t:12 list:134 t:XY left S-home S-end",
     .data = "12[134 CODE A]XY",
     .caret = 11,
     .selection = 1,
     .subset = Code128Subset::kA},
    {.name = "ShiftEndSelectsToTheEndInTheSubsetOfTheCaret",
     .variant = "code128c",
     .script = "t:12 list:134 t:X caret:1 S-end",
     .data = "12[134 CODE A]X",
     .caret = 1,
     .selection = 10,
     .subset = Code128Subset::kC},
    {.name = "ShiftEndAfterADragFromTheStartKeepsTheStartSubset",
     .variant = "code128c",
     .script = "t:12 list:134 t:X S-home S-end drag:0-2 S-end",
     .data = "12[134 CODE A]X",
     .caret = 0,
     .selection = 11,
     .subset = Code128Subset::kC},
    {.name = "AltEndLeavesTheCaretAndItsSubset",
     .variant = "code128b",
     .script = "t:A list:134 t:B click:1 A-end",
     .data = "A[134 CODE A]B",
     .caret = 1,
     .subset = Code128Subset::kB},
    {.name = "AltHomeLeavesTheCaretAndItsSubset",
     .variant = "code128b",
     .script = "t:A list:134 t:B A-home",
     .data = "A[134 CODE A]B",
     .caret = 10,
     .subset = Code128Subset::kA},
    {.name = "AltRightLeavesTheCaretBeforeAnEntry",
     .variant = "code39-ascii",
     .script = "t:A list:27 t:B click:1 A-right",
     .data = "A[27 ESC]B",
     .caret = 1},
    {.name = "AltShiftRightLeavesTheSelection",
     .variant = "code128b",
     .script = "t:A list:135 t:B drag:0-1 A-S-right",
     .data = "A[135 FNC1]B",
     .caret = 0,
     .selection = 1,
     .subset = Code128Subset::kB},
    {.name = "AltLeftLeavesTheCaretAfterAnEntry",
     .variant = "code39-ascii",
     .script = "t:A list:27 A-left",
     .data = "A[27 ESC]",
     .caret = 6},
    {.name = "ARefusedCharacterKeepsTheSelectionOfShiftHome",
     .variant = "code128c",
     .script = "t:12 list:134 t:X S-home t:f S-end",
     .data = "12[134 CODE A]X",
     .caret = 11,
     .subset = Code128Subset::kA},
    {.name = "ShiftEndAfterShiftHomeAndShiftRightKeepsTheWholeSelection",
     .variant = "code128c",
     .script = "t:12 list:134 t:X S-home S-right S-end",
     .data = "12[134 CODE A]X",
     .caret = 0,
     .selection = 11,
     .subset = Code128Subset::kC},
    {.name = "RightWithoutShiftDropsTheSelectionAtItsEnd",
     .variant = "code128b",
     .script = "t:ABCD S-home right",
     .data = "ABCD",
     .caret = 4,
     .subset = Code128Subset::kB},
};

const Scenario kTyping[] = {
    {.name = "SubsetAMakesLettersCapital",
     .variant = "code128a",
     .script = "t:ab{",
     .data = "AB",
     .caret = 2,
     .subset = Code128Subset::kA},
    {.name = "SubsetCTakesDigitsOnly",
     .variant = "code128c",
     .script = "t:1a2_3",
     .data = "123",
     .caret = 3,
     .subset = Code128Subset::kC},
    {.name = "LeftInAnEmptyBoxShowsTheStartSubset",
     .variant = "code128b",
     .script = "left",
     .data = "",
     .caret = 0,
     .subset = Code128Subset::kB},
    {.name = "AutoStartsInBAndFollowsTheEncoder",
     .variant = "code128",
     .script = "t:12345 list:135",
     .data = "12345[135 FNC1]",
     .caret = 11,
     .subset = Code128Subset::kC},
    {.name = "ExtendedBackspaceRemovesAWholeEntry",
     .variant = "code39-ascii",
     .script = "t:A list:9 bs",
     .data = "A",
     .caret = 1},
    {.name = "ExtendedDeleteRemovesAWholeEntry",
     .variant = "code39-ascii",
     .script = "t:A list:0 t:B caret:1 del",
     .data = "AB",
     .caret = 1},
    {.name = "ExtendedRightStepsOverAnEntry",
     .variant = "code39-ascii",
     .script = "t:A list:27 t:B caret:1 right",
     .data = "A[27 ESC]B",
     .caret = 6},
};

TEST(CodeEntries, ShiftedUnitsMoveAndVanishTogether) {
  for (const Scenario& s : kShiftUnits) Check(s);
}

TEST(CodeEntries, MouseNeverLeavesTheCaretInsideAnEntry) {
  for (const Scenario& s : kMouse) Check(s);
}

TEST(CodeEntries, EmbeddedSubsetCommandsAreProtected) {
  for (const Scenario& s : kProtectedCommands) Check(s);
}

TEST(CodeEntries, KeyboardSelectionsGrowToTheRightOnly) {
  for (const Scenario& s : kKeyboardSelections) Check(s);
}

TEST(CodeEntries, TypingFollowsTheSubsetAtTheCaret) {
  for (const Scenario& s : kTyping) Check(s);
}

TEST(CodeEntries, SubsetCRefusesDigitsOnceTheSymbolIsLong) {
  Workbench bench;
  bench.Start("code128c");
  bench.Run("t:" + std::string(100, '7'));
  const std::size_t typed = bench.Text().size();
  ASSERT_LT(typed, 100u);
  EXPECT_GT(bench.settings.BarLength, 50);
  EXPECT_EQ(bench.MessageNumbers(), std::vector<int>(100 - typed, 4));
  bench.Run("bs");
  EXPECT_LE(bench.settings.BarLength, 50) << "the last digit was typed below the limit";
}

// Text pasted into the box may hold code characters and markers that are not
// entries. A code character begins an entry only when its marker comes
// before any other code character; otherwise it is kept as it is, and so is
// everything after it.
TEST(CodeEntries, StrayCodeCharactersAndMarkersFromAPasteLoseNoText) {
  const std::string stray =
      "\x01"
      "AB";
  const struct {
    const char* name;
    const char* variant;
    std::string pasted;
    const char* script;
    std::string data;
    int caret;
    int selection = 0;
    std::string encoded;  // what the encoder receives at the end
  } cases[] = {
      {.name = "EntryAfterAStrayCodeCharacter",
       .variant = "code39-ascii",
       .pasted = stray,
       .script = "list:9",
       .data = stray + Data("[9 HT]"),
       .caret = 7,
       .encoded = stray + "\x09"},
      {.name = "DeleteOfAStrayCodeCharacter",
       .variant = "code39-ascii",
       .pasted = stray,
       .script = "list:9 caret:0 del",
       .data = Data("AB[9 HT]"),
       .caret = 0,
       .encoded = "AB\x09"},
      {.name = "RightOverAStrayCodeCharacter",
       .variant = "code39-ascii",
       .pasted = stray,
       .script = "list:9 caret:0 right",
       .data = stray + Data("[9 HT]"),
       .caret = 1,
       .encoded = stray + "\x09"},
      {.name = "DragAfterAStrayCodeCharacter",
       .variant = "code39-ascii",
       .pasted = stray + "CD",
       .script = "list:9 drag:2-4",
       .data = stray + "CD" + Data("[9 HT]"),
       .caret = 2,
       .selection = 2,
       .encoded = stray + "CD\x09"},
      {.name = "BackspaceAfterAStrayMarker",
       .variant = "code39-ascii",
       .pasted = Data("A[9 HT]B") + "\x8c",
       .script = "bs",
       .data = Data("A[9 HT]B"),
       .caret = 6,
       .encoded = "A\x09"
                  "B"},
      {.name = "LeftAfterAStrayMarker",
       .variant = "code39-ascii",
       .pasted = Data("A[9 HT]B") + "\x8c",
       .script = "left",
       .data = Data("A[9 HT]B") + "\x8c",
       .caret = 6,
       .encoded = "A\x09"
                  "B\x8c"},
      {.name = "Code128EntryAfterAStrayFunctionCode",
       .variant = "code128b",
       .pasted = "\x81"
                 "AB",
       .script = "list:135",
       .data = "\x81"
               "AB" +
               Data("[135 FNC1]"),
       .caret = 9,
       .encoded = "\x81"
                  "AB\x87"},
      {.name = "Code128DeleteOfAStrayFunctionCode",
       .variant = "code128b",
       .pasted = "\x81"
                 "AB",
       .script = "list:135 caret:0 del",
       .data = Data("AB[135 FNC1]"),
       .caret = 0,
       .encoded = "AB\x87"},
      {.name = "Code128BackspaceAfterAStrayMarker",
       .variant = "code128b",
       .pasted = Data("A[135 FNC1]B") + "\x8c",
       .script = "bs",
       .data = Data("A[135 FNC1]B"),
       .caret = 8,
       .encoded = "A\x87"
                  "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Start(c.variant);
    bench.BcText.Paste(c.pasted);
    bench.Run(c.script);
    EXPECT_EQ(Readable(bench.Text()), Readable(c.data));
    EXPECT_EQ(bench.BcText.SelStart(), c.caret);
    EXPECT_EQ(bench.BcText.SelLength(), c.selection);
    ASSERT_FALSE(bench.encoders.calls.empty());
    EXPECT_EQ(Readable(bench.encoders.calls.back().data), Readable(c.encoded));
    EXPECT_TRUE(bench.MessageNumbers().empty());
  }
}

// The length limit by subset: a symbol of `bar_length` characters, one more
// character typed. Subset C refuses above 50, A and B from 52 on, and any key
// but Backspace is refused above 51.
TEST(CodeEntries, LengthLimitOfEachSubset) {
  const struct {
    const char* variant;
    int bar_length;
    bool accepted;
  } cases[] = {
      {.variant = "code128c", .bar_length = 49, .accepted = true},
      {.variant = "code128c", .bar_length = 50, .accepted = true},
      {.variant = "code128c", .bar_length = 51, .accepted = false},
      {.variant = "code128c", .bar_length = 52, .accepted = false},
      {.variant = "code128b", .bar_length = 50, .accepted = true},
      {.variant = "code128b", .bar_length = 51, .accepted = true},
      {.variant = "code128b", .bar_length = 52, .accepted = false},
      {.variant = "code128a", .bar_length = 51, .accepted = true},
      {.variant = "code128a", .bar_length = 52, .accepted = false},
      {.variant = "code128a", .bar_length = 53, .accepted = false},
  };
  for (const auto& c : cases) {
    Workbench bench;
    bench.Start(c.variant);
    bench.Run("t:12");
    bench.settings.BarLength = c.bar_length;
    bench.Run("t:3");
    EXPECT_EQ(bench.Text(), c.accepted ? "123" : "12") << c.variant << " at " << c.bar_length;
    EXPECT_EQ(bench.MessageNumbers(), c.accepted ? std::vector<int>{} : std::vector<int>{4})
        << c.variant << " at " << c.bar_length;
  }
}

// A SHIFT entry in subset C shifts nothing: Delete there removes it alone.
// In subsets A and B it goes with what it shifts.
TEST(CodeEntries, DeleteOfAShiftEntryBySubset) {
  const struct {
    const char* variant;
    const char* pasted;
    const char* data;
  } cases[] = {
      {.variant = "code128c", .pasted = "12[131 SHIFT]34", .data = "1234"},
      {.variant = "code128b", .pasted = "12[131 SHIFT]34", .data = "124"},
      {.variant = "code128a", .pasted = "12[131 SHIFT][9 HT]34", .data = "1234"},
  };
  for (const auto& c : cases) {
    Workbench bench;
    bench.Start(c.variant);
    bench.BcText.Paste(Data(c.pasted));
    bench.Run("click:2 del");
    EXPECT_EQ(Readable(bench.Text()), Readable(Data(c.data))) << c.pasted;
    EXPECT_EQ(bench.BcText.SelStart(), 2) << c.pasted;
    EXPECT_TRUE(bench.MessageNumbers().empty()) << c.pasted;
  }
}

TEST(CodeEntries, OnlyCodeCharactersReachTheEncoder) {
  Workbench bench;
  bench.Start("code128b");
  bench.Run("t:AB list:131 list:9 t:c");
  EXPECT_EQ(bench.encoders.calls.back().data, Data("AB\x83\x09") + "c");
}

}  // namespace
}  // namespace lintok::testing
