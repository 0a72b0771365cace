// Editing data that holds code entries: caret moves, deletion, selection and
// Code 128 typing, each row one scenario from a freshly chosen symbology.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench_fixture.h"

namespace lintok::testing {
namespace {

constexpr int kAny = -1;

struct Scenario {
  const char* name;
  const char* variant;  // "code39-ascii" or one of Code 128
  const char* script;   // user actions (see Workbench::Run)
  const char* data;     // readable data afterwards (see Data)
  int caret;
  int selection;
  std::vector<int> messages;
  int subset = kAny;  // SubsetNo afterwards
  int shift = kAny;   // 0 none pending, 1 from A, 2 from B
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
  if (s.subset != kAny) {
    EXPECT_EQ(bench.settings.SubsetNo, s.subset);
  }
  if (s.shift != kAny) {
    const int shift = bench.settings.ShiftFromA ? 1 : bench.settings.ShiftFromB ? 2 : 0;
    EXPECT_EQ(shift, s.shift);
    if (shift != 0) {
      EXPECT_EQ(bench.main->ShiftPos, bench.BcText.SelStart());
    }
  }
}

const Scenario kShiftUnits[] = {
    {"PendingShiftPinsTheCaret",
     "code128b",
     "t:AB list:131 click:1 left right home end del S-right click:5 drag:0-9 up",
     "AB[131 SHIFT]",
     9,
     0,
     {},
     1,
     2},
    {"ShiftedCharacterComesFromTheOtherSubset",
     "code128b",
     "t:AB list:131 t:x",
     "AB[131 SHIFT]X",
     10,
     0,
     {},
     2,
     0},
    {"BackspaceCancelsAPendingShift", "code128b", "t:AB list:131 bs", "AB", 2, 0, {}, 2, 0},
    {"LeftLeavesAShiftedEntryWithItsShift",
     "code128b",
     "t:AB list:131 list:9 left",
     "AB[131 SHIFT][9 HT]",
     2,
     0,
     {},
     2,
     0},
    {"RightStepsOverAShiftedUnit",
     "code128b",
     "t:AB list:131 list:9 left right",
     "AB[131 SHIFT][9 HT]",
     13,
     0,
     {},
     2,
     0},
    {"DeleteRemovesAShiftedUnit",
     "code128b",
     "t:AB list:131 list:9 left del",
     "AB",
     2,
     0,
     {},
     2,
     0},
    {"BackspaceOverAShiftedCharacterMakesTheShiftPendingAgain",
     "code128b",
     "t:AB list:131 t:x bs",
     "AB[131 SHIFT]",
     9,
     0,
     {},
     1,
     2},
    {"ShiftFromA", "code128a", "t:AB list:131 t:x", "AB[131 SHIFT]x", 10, 0, {}, 1, 0},
    {"LeftFromAfterAShiftedCharacterGoesBeforeTheShift",
     "code128a",
     "t:AB list:131 t:x left",
     "AB[131 SHIFT]x",
     2,
     0,
     {},
     1,
     0},
    {"ShiftRightSelectsAWholeShiftedUnit",
     "code128a",
     "t:AB list:131 t:x home S-right S-right S-right",
     "AB[131 SHIFT]x",
     0,
     10,
     {},
     kAny,
     0},
    {"ListWhileShiftPendingRefusesASecondShift",
     "code128b",
     "t:AB list:131 list:131",
     "AB[131 SHIFT]",
     9,
     0,
     {2},
     1,
     2},
    {"CtrlEndWorksOutTheSubsetAtTheEnd",
     "code128b",
     "t:A list:134 t:B click:1 C-end list:131",
     "A[134 CODE A]B[131 SHIFT]",
     17,
     0,
     {},
     2,
     1},
    {"BackspaceOverASelectionDraggedBackIntoAShiftedCharacterTakesItsShift",
     "code128b",
     "t:s list:131 t:!0 list:131 t:.0 drag:19-8 bs",
     "s",
     1,
     0,
     {},
     2,
     0},
    {"BackspaceOfAShiftedCharacterWithinTheDataMakesItsShiftWaitAgain",
     "code128b",
     "t:s list:131 t:!0 click:9 bs",
     "s[131 SHIFT]0",
     8,
     0,
     {},
     1,
     2},
    {"DeleteOfASelectionDraggedBackIntoAShiftedCharacterTakesItsShift",
     "code128b",
     "t:s list:131 t:!0 list:131 t:.0 drag:19-8 del t:xy",
     "sxy",
     3,
     0,
     {},
     2,
     0},
    {"TypingOverSuchASelectionTakesTheShiftToo",
     "code128b",
     "t:s list:131 t:!0 list:131 t:.0 drag:19-8 t:xy",
     "sxy",
     3,
     0,
     {},
     2,
     0},
    {"DeleteOfTheSameSelectionDraggedForwards",
     "code128b",
     "t:s list:131 t:!0 list:131 t:.0 drag:8-19 del",
     "s",
     1,
     0,
     {},
     2,
     0},
    {"ShiftedCodeEntryReturnsToTheSubset",
     "code128a",
     "t:AB list:131 list:129 t:x",
     "AB[131 SHIFT][129 FNC3]X",
     16,
     0,
     {},
     1,
     0},
};

const Scenario kMouse[] = {
    {"ClickBeforeTheMidpointOfALabelGoesBeforeTheEntry",
     "code128a",
     "t:A list:9 t:B click:3",
     "A[9 HT]B",
     1,
     0,
     {}},
    {"ClickAtTheMidpointOfALabelGoesAfterTheEntry",
     "code128a",
     "t:A list:9 t:B click:4",
     "A[9 HT]B",
     5,
     0,
     {}},
    {"ClickInAShiftedEntryGoesBeforeItsShift",
     "code128a",
     "t:A list:131 list:129 t:B click:10",
     "A[131 SHIFT][129 FNC3]B",
     1,
     0,
     {}},
    {"ClickRightAfterAShiftGoesBeforeIt",
     "code128a",
     "t:A list:131 t:x t:B click:8",
     "A[131 SHIFT]xB",
     1,
     0,
     {}},
    {"DragBackToBehindAShiftTakesTheShiftIn",
     "code128a",
     "t:A list:131 t:x t:B drag:10-8",
     "A[131 SHIFT]xB",
     1,
     9,
     {}},
    {"DragBackToBehindAShiftTakesItInWhenAnotherShiftEndsTheSelection",
     "code128b",
     "t:s list:131 t:!0 list:131 t:.0 drag:19-8",
     "s[131 SHIFT]!0[131 SHIFT].0",
     1,
     18,
     {}},
    {"DragBackIntoAShiftedEntryTakesItsShiftWhenAnotherShiftEndsTheSelection",
     "code128a",
     "t:A list:131 list:129 t:B list:131 t:x drag:23-11",
     "A[131 SHIFT][129 FNC3]B[131 SHIFT]x",
     1,
     22,
     {}},
    {"DragFromALabelIntoTheNextEntryTakesBothWhole",
     "code128b",
     "t:A list:135 list:129 t:C drag:4-10",
     "A[135 FNC1][129 FNC3]C",
     1,
     12,
     {}},
    {"DragEndingAfterAShiftTakesWhatItShifts",
     "code128a",
     "t:A list:131 t:x t:B drag:0-8",
     "A[131 SHIFT]xB",
     0,
     9,
     {}},
};

const Scenario kProtectedCommands[] = {
    {"DeleteOfAnEmbeddedCommandIsRefused",
     "code128b",
     "t:AB list:132 t:12 click:2 del",
     "AB[132 CODE C]12",
     2,
     0,
     {3},
     2},
    {"DeleteOfACommandThatEndsTheDataRemovesIt",
     "code128b",
     "t:AB list:132 click:2 del",
     "AB",
     2,
     0,
     {},
     2},
    {"BackspaceAfterAnEmbeddedCommandIsRefused",
     "code128b",
     "t:AB list:132 t:12 click:10 bs",
     "AB[132 CODE C]12",
     10,
     0,
     {3}},
    {"BackspaceRemovesACommandOnceNothingFollows",
     "code128b",
     "t:AB list:132 t:12 bs bs bs",
     "AB",
     2,
     0,
     {},
     2},
    {"DeleteOfASelectionStopsAtACommand",
     "code128b",
     "t:AB list:132 t:12 drag:1-10 del",
     "A[132 CODE C]12",
     1,
     0,
     {3}},
    {"DeleteOfASelectionEndingWithTheLastCommand",
     "code128b",
     "t:AB list:132 drag:1-10 del",
     "A",
     1,
     0,
     {}},
    {"RefusedBackspaceLeavesTheSubsetOfTheCaret",
     "code128b",
     "t:A list:132 t:12 drag:1-11 bs t:x",
     "A[132 CODE C]12",
     11,
     0,
     {3},
     3},
    {"RightOverASelectionWorksOutTheSubsetWhereItEnds",
     "code128b",
     "t:A list:134 t:B drag:0-10 right list:131",
     "A[134 CODE A]B[131 SHIFT]",
     17,
     0,
     {},
     2,
     1},
    {"BackspaceRemovesAShiftedFunctionCode",
     "code128b",
     "t:AB list:131 list:134 t:CD click:15 bs",
     "AB[131 SHIFT]CD",
     9,
     0,
     {},
     1,
     2},
    {"BackspaceAfterACommandRightBehindAShiftedCharacterIsRefused",
     "code128b",
     "t:A list:131 t:x list:134 t:BC click:17 bs",
     "A[131 SHIFT]X[134 CODE A]BC",
     17,
     0,
     {3},
     1},
    {"TypingOverACommandIsRefused",
     "code128b",
     "t:AB list:132 t:12 drag:1-10 t:x",
     "AB[132 CODE C]12",
     1,
     9,
     {5}},
    {"TypingOverASelectionFromTheStartReplacesIt",
     "code128b",
     "t:AB list:132 t:12 drag:0-10 t:x",
     "x12",
     1,
     0,
     {}},
    {"CommandsCannotBeInsertedWithinData", "code128a", "t:AB caret:1 list:132", "AB", 1, 0, {1}},
    {"SubsetCTakesCommandsAnywhere",
     "code128c",
     "t:1234 click:2 list:134",
     "12[134 CODE A]34",
     10,
     0,
     {},
     1},
};

// Selections made from the keyboard grow to the right only, and a Shift key
// never drops them.
const Scenario kKeyboardSelections[] = {
    {"ShiftRightAtTheEndKeepsTheSelection",
     "code128b",
     "t:ABCD S-home S-right",
     "ABCD",
     0,
     4,
     {},
     2},
    {"ShiftRightAtTheEndKeepsASelectionOfEntries",
     "code39-ascii",
     "t:A list:9 t:B S-home S-right",
     "A[9 HT]B",
     0,
     6,
     {}},
    {"ShiftRightAtTheEndKeepsASelectedShiftedUnit",
     "code128a",
     "t:AB list:131 t:x caret:2 S-right S-right",
     "AB[131 SHIFT]x",
     2,
     8,
     {},
     1,
     0},
    {"ShiftLeftIsDiscarded", "code128b", "t:ABC S-left", "ABC", 3, 0, {}, 2},
    {"ShiftLeftKeepsASelection", "code128b", "t:ABC drag:1-3 S-left", "ABC", 1, 2, {}, 2},
    {"ShiftLeftAfterAnEntryIsDiscarded", "code39-ascii", "t:A list:9 S-left", "A[9 HT]", 5, 0, {}},
    {"ShiftEndAfterShiftHomeWorksOutTheSubsetAtTheEnd",
     "code128c",
     "t:12 list:134 t:X S-home S-end",
     "12[134 CODE A]X",
     11,
     0,
     {},
     1},
    {"TypingAfterShiftHomeAndShiftEnd",
     "code128c",
     "t:12 list:134 t:X S-home S-end t:y",
     "12[134 CODE A]XY",
     12,
     0,
     {},
     1},
    {"CtrlShiftEndAfterShiftHome",
     "code128c",
     "t:12 list:134 t:X S-home C-S-end",
     "12[134 CODE A]X",
     11,
     0,
     {},
     1},
    {"ShiftEndAfterAShorterShiftHomeSelectsFromWhereShiftHomeStarted",
     "code128c",
     "t:12 list:134 t:XY left S-home S-end",
     "12[134 CODE A]XY",
     11,
     1,
     {},
     1},
    {"ShiftEndSelectsToTheEndInTheSubsetOfTheCaret",
     "code128c",
     "t:12 list:134 t:X caret:1 S-end",
     "12[134 CODE A]X",
     1,
     10,
     {},
     3},
    {"ShiftEndAfterADragFromTheStartKeepsTheStartSubset",
     "code128c",
     "t:12 list:134 t:X S-home S-end drag:0-2 S-end",
     "12[134 CODE A]X",
     0,
     11,
     {},
     3},
    {"AltEndLeavesTheCaretAndItsSubset",
     "code128b",
     "t:A list:134 t:B click:1 A-end",
     "A[134 CODE A]B",
     1,
     0,
     {},
     2},
    {"AltHomeLeavesTheCaretAndItsSubset",
     "code128b",
     "t:A list:134 t:B A-home",
     "A[134 CODE A]B",
     10,
     0,
     {},
     1},
    {"AltRightLeavesTheCaretBeforeAnEntry",
     "code39-ascii",
     "t:A list:27 t:B click:1 A-right",
     "A[27 ESC]B",
     1,
     0,
     {}},
    {"AltShiftRightLeavesTheSelection",
     "code128b",
     "t:A list:135 t:B drag:0-1 A-S-right",
     "A[135 FNC1]B",
     0,
     1,
     {},
     2},
    {"AltLeftLeavesTheCaretAfterAnEntry",
     "code39-ascii",
     "t:A list:27 A-left",
     "A[27 ESC]",
     6,
     0,
     {}},
    {"ARefusedCharacterKeepsTheSelectionOfShiftHome",
     "code128c",
     "t:12 list:134 t:X S-home t:f S-end",
     "12[134 CODE A]X",
     11,
     0,
     {},
     1},
    {"ShiftEndAfterShiftHomeAndShiftRightKeepsTheWholeSelection",
     "code128c",
     "t:12 list:134 t:X S-home S-right S-end",
     "12[134 CODE A]X",
     0,
     11,
     {},
     3},
    {"RightWithoutShiftDropsTheSelectionAtItsEnd",
     "code128b",
     "t:ABCD S-home right",
     "ABCD",
     4,
     0,
     {},
     2},
};

const Scenario kTyping[] = {
    {"SubsetAMakesLettersCapital", "code128a", "t:ab{", "AB", 2, 0, {}, 1},
    {"SubsetCTakesDigitsOnly", "code128c", "t:1a2_3", "123", 3, 0, {}, 3},
    {"LeftInAnEmptyBoxShowsTheStartSubset", "code128b", "left", "", 0, 0, {}, 2},
    {"AutoStartsInBAndFollowsTheEncoder",
     "code128",
     "t:12345 list:135",
     "12345[135 FNC1]",
     11,
     0,
     {},
     3},
    {"ExtendedBackspaceRemovesAWholeEntry", "code39-ascii", "t:A list:9 bs", "A", 1, 0, {}},
    {"ExtendedDeleteRemovesAWholeEntry",
     "code39-ascii",
     "t:A list:0 t:B caret:1 del",
     "AB",
     1,
     0,
     {}},
    {"ExtendedRightStepsOverAnEntry",
     "code39-ascii",
     "t:A list:27 t:B caret:1 right",
     "A[27 ESC]B",
     6,
     0,
     {}},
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
    int selection;
    std::string encoded;  // what the encoder receives at the end
  } cases[] = {
      {"EntryAfterAStrayCodeCharacter", "code39-ascii", stray, "list:9", stray + Data("[9 HT]"), 7,
       0, stray + "\x09"},
      {"DeleteOfAStrayCodeCharacter", "code39-ascii", stray, "list:9 caret:0 del", Data("AB[9 HT]"),
       0, 0, "AB\x09"},
      {"RightOverAStrayCodeCharacter", "code39-ascii", stray, "list:9 caret:0 right",
       stray + Data("[9 HT]"), 1, 0, stray + "\x09"},
      {"DragAfterAStrayCodeCharacter", "code39-ascii", stray + "CD", "list:9 drag:2-4",
       stray + "CD" + Data("[9 HT]"), 2, 2, stray + "CD\x09"},
      {"BackspaceAfterAStrayMarker", "code39-ascii", Data("A[9 HT]B") + "\x8c", "bs",
       Data("A[9 HT]B"), 6, 0,
       "A\x09"
       "B"},
      {"LeftAfterAStrayMarker", "code39-ascii", Data("A[9 HT]B") + "\x8c", "left",
       Data("A[9 HT]B") + "\x8c", 6, 0,
       "A\x09"
       "B\x8c"},
      {"Code128EntryAfterAStrayFunctionCode", "code128b",
       "\x81"
       "AB",
       "list:135",
       "\x81"
       "AB" +
           Data("[135 FNC1]"),
       9, 0,
       "\x81"
       "AB\x87"},
      {"Code128DeleteOfAStrayFunctionCode", "code128b",
       "\x81"
       "AB",
       "list:135 caret:0 del", Data("AB[135 FNC1]"), 0, 0, "AB\x87"},
      {"Code128BackspaceAfterAStrayMarker", "code128b", Data("A[135 FNC1]B") + "\x8c", "bs",
       Data("A[135 FNC1]B"), 8, 0,
       "A\x87"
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
      {"code128c", 49, true},  {"code128c", 50, true}, {"code128c", 51, false},
      {"code128c", 52, false}, {"code128b", 50, true}, {"code128b", 51, true},
      {"code128b", 52, false}, {"code128a", 51, true}, {"code128a", 52, false},
      {"code128a", 53, false},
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
      {"code128c", "12[131 SHIFT]34", "1234"},
      {"code128b", "12[131 SHIFT]34", "124"},
      {"code128a", "12[131 SHIFT][9 HT]34", "1234"},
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
