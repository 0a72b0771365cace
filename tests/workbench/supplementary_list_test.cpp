// SPDX-License-Identifier: Apache-2.0
// The supplementary list: its entries per subset, inserting a chosen code,
// the leading digit of EAN-14 and SSCC, and the subset in force at the caret.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controls/keys.h"
#include "workbench_fixture.h"

namespace lintok::testing {
namespace {

TEST(SupplementaryList, FillersWithTheirEntriesAndText) {
  const struct {
    const char* name;
    void (frmLintok::*fill)();
    int symbology;  // of library B, for AddLogVal
    int count;
    const char* first;
    const char* last;
    const char* text;
  } cases[] = {
      {"ExData", &frmLintok::AddExData, 1, 32, "000 - NULL", "031 - US", "NULL"},
      {"SubsetA", &frmLintok::AddSubsetA, 1, 39, "000 - NULL", "135 - FNC1", "NULL"},
      {"SubsetB", &frmLintok::AddSubsetB, 1, 7, "129 - FNC3", "135 - FNC1", "129 - FNC3"},
      {"SubsetC", &frmLintok::AddSubsetC, 1, 3, "133 - CODE B", "135 - FNC1", "133 - CODE B"},
      {"LogValEan14", &frmLintok::AddLogVal, 5, 9, "0 - ZERO", "8 - EIGHT", "0 - ZERO"},
      {"LogValSscc", &frmLintok::AddLogVal, 6, 1, "3 - THREE", "3 - THREE", "3 - THREE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Load();
    bench.cmboExData.AddItem("left over");
    bench.settings.DLLNo = 1;
    bench.settings.Symbology = c.symbology;
    const int suspensions = bench.cmboExData.RedrawSuspensions();
    (bench.main.get()->*c.fill)();
    EXPECT_EQ(bench.cmboExData.ListCount(), c.count);
    EXPECT_EQ(bench.cmboExData.List(0), c.first);
    EXPECT_EQ(bench.cmboExData.List(c.count - 1), c.last);
    EXPECT_EQ(bench.cmboExData.Text(), c.text);
    EXPECT_GT(bench.cmboExData.RedrawSuspensions(), suspensions);
    EXPECT_TRUE(bench.cmboExData.RedrawOn());
  }
  Workbench bench;
  bench.Load();
  bench.main->AddSubsetB();
  EXPECT_EQ(bench.cmboExData.List(4), "133 - FNC4") << "133 means FNC4 in subset B";
  bench.main->AddSubsetA();
  EXPECT_EQ(bench.cmboExData.List(37), "134 - FNC4") << "and 134 in subset A";
}

struct Click {
  const char* name;
  int option;  // of "Code 128"
  const char* script;
  const char* data;
  int caret;
  std::vector<int> messages;
  Code128Subset subset;
  const char* list_text;
};

TEST(SupplementaryList, ChoosingACodeInsertsItsEntry) {
  const Click cases[] = {
      {"ShiftFromAThenACodeReturnsToA",
       1,
       "t:AB list:131",
       "AB[131 SHIFT]",
       9,
       {},
       Code128Subset::kB,
       "129 - FNC3"},
      {"ShiftedCodeReturns",
       1,
       "t:AB list:131 list:129",
       "AB[131 SHIFT][129 FNC3]",
       15,
       {},
       Code128Subset::kA,
       "NULL"},
      {"CommandInTheMiddleIsRefused",
       1,
       "t:AB caret:1 list:132",
       "AB",
       1,
       {1},
       Code128Subset::kA,
       "132 - CODE C"},
      {"ShiftWhileAShiftIsPending",
       1,
       "t:AB list:131 list:134",
       "AB[131 SHIFT]",
       9,
       {2},
       Code128Subset::kB,
       "134 - CODE A"},
      {"NullIsWrittenAs128", 1, "t:A list:0", "A[0 NULL]", 7, {}, Code128Subset::kA, "000 - NULL"},
      {"CodeCSwitchesTheList",
       2,
       "t:A list:132",
       "A[132 CODE C]",
       9,
       {},
       Code128Subset::kC,
       "133 - CODE B"},
      {"CodeBInSubsetC",
       3,
       "t:12 list:133",
       "12[133 CODE B]",
       10,
       {},
       Code128Subset::kB,
       "129 - FNC3"},
      {"NonCommandCodeInTheMiddle",
       2,
       "t:AB caret:1 list:135",
       "A[135 FNC1]B",
       7,
       {},
       Code128Subset::kB,
       "135 - FNC1"},
  };
  for (const Click& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Start(12, c.option);
    bench.Run(c.script);
    EXPECT_EQ(Readable(bench.Text()), Readable(Data(c.data)));
    EXPECT_EQ(bench.BcText.SelStart(), c.caret);
    EXPECT_EQ(bench.MessageNumbers(), c.messages);
    EXPECT_EQ(bench.settings.SubsetNo, c.subset);
    EXPECT_EQ(bench.cmboExData.Text(), c.list_text);
    EXPECT_TRUE(bench.BcText.HasFocus());
  }
}

TEST(SupplementaryList, LongCodeOneTwentyEightRefusesEveryChoice) {
  Workbench bench;
  bench.Start("code128b");
  bench.Run("t:" + std::string(49, 'A'));
  ASSERT_EQ(bench.settings.BarLength, 52);
  bench.Run("list:135 t:A");
  EXPECT_EQ(bench.Text(), std::string(49, 'A'));
  EXPECT_EQ(bench.MessageNumbers(), (std::vector<int>{4, 4}));
}

TEST(SupplementaryList, LogisticDigitOfEanFourteenAndSscc) {
  Workbench bench;
  bench.Start("ean14");
  bench.Run("t:123456789012");
  bench.cmboExData.Choose(5);
  EXPECT_EQ(bench.settings.LogisticDigit, 53);
  EXPECT_EQ(bench.encoders.calls.back().data, "5123456789012");
  EXPECT_EQ(bench.Text(), "123456789012") << "the digit is not part of the data";
  bench.Choose("sscc");
  bench.cmboExData.Choose(0);
  EXPECT_EQ(bench.settings.LogisticDigit, 51);
  bench.Choose("code128b");
  bench.Run("t:A list:135");
  EXPECT_EQ(bench.settings.LogisticDigit, 48) << "every other choice resets it";
}

TEST(SupplementaryList, ANewListOfLeadingDigitsStartsAtZero) {
  // EAN-14 "5 - FIVE", then another symbology, then EAN-14 again: the list
  // shows "0 - ZERO" and the barcode and the copy take "0".
  for (int between : {11, 12, 0}) {
    Workbench bench;
    bench.Start("ean14");
    bench.cmboExData.Choose(5);
    ASSERT_EQ(bench.settings.LogisticDigit, 53);
    bench.Choose(between, between == 12 ? 2 : -1);
    bench.Choose("ean14");
    EXPECT_EQ(bench.cmboExData.Text(), "0 - ZERO") << between;
    EXPECT_EQ(bench.settings.LogisticDigit, 48) << between;
    bench.Run("t:123456789012");
    EXPECT_EQ(bench.encoders.calls.back().data, "0123456789012") << between;
    bench.main->mnuCopy_Click();
    EXPECT_EQ(bench.copies, std::vector<std::string>{"0123456789012"}) << between;
  }
}

TEST(SupplementaryList, TakesNoTypingAndRefillsAnEmptyText) {
  Workbench bench;
  bench.Start("code128b");
  bench.cmboExData.Key('X', 0, 'x');
  EXPECT_EQ(bench.cmboExData.Text(), "129 - FNC3");
  bench.cmboExData.SetText("");
  bench.cmboExData.LoseFocus();
  EXPECT_EQ(bench.cmboExData.Text(), "129 - FNC3");
  int code = vk::kDelete;
  bench.main->cmboExData_KeyDown(code, 0);
  EXPECT_EQ(code, 0);
}

TEST(SupplementaryList, SetCodeKeepsAShiftPendingRightAfterIt) {
  Workbench bench;
  bench.Start("code128b");
  bench.Run("t:AB list:131 t:x t:y");
  bench.BcText.SetSelStart(9);  // right after the SHIFT entry
  EXPECT_EQ(bench.main->SetCode(), Code128Subset::kA);
  bench.BcText.SetSelStart(10);  // after the shifted character
  EXPECT_EQ(bench.main->SetCode(), Code128Subset::kB);
  bench.BcText.SetSelStart(0);
  EXPECT_EQ(bench.main->SetCode(), Code128Subset::kB)
      << "the caret at the start has the start subset";
}

TEST(SupplementaryList, SeekCodeFindsSubsetCommandsOfTheSubsetInForce) {
  const struct {
    Code128Subset start;
    const char* data;
    int pos;
    int code;
    bool command;
  } cases[] = {
      {.start = Code128Subset::kB,
       .data = "A[132 CODE C]",
       .pos = 2,
       .code = 132,
       .command = true},  // CODE C in B
      {.start = Code128Subset::kB,
       .data = "A[133 FNC4]",
       .pos = 2,
       .code = 133,
       .command = false},  // 133 is FNC4 in B
      {.start = Code128Subset::kA,
       .data = "A[133 CODE B]",
       .pos = 2,
       .code = 133,
       .command = true},  // and CODE B in A
      {.start = Code128Subset::kA,
       .data = "A[134 FNC4]",
       .pos = 2,
       .code = 134,
       .command = false},  //
      {.start = Code128Subset::kC,
       .data = "12[134 CODE A]",
       .pos = 3,
       .code = 134,
       .command = true},  //
      {.start = Code128Subset::kC,
       .data = "12[132 CODE C]",
       .pos = 3,
       .code = 132,
       .command = false},
      {.start = Code128Subset::kB,
       .data = "A[134 CODE A]B[133 CODE B]",
       .pos = 11,
       .code = 133,
       .command = true},  // A after CODE A
      {.start = Code128Subset::kB,
       .data = "A[131 SHIFT]xBC",
       .pos = 11,
       .code = 134,
       .command = true},  // the shift returned
      {.start = Code128Subset::kB,
       .data = "A[131 SHIFT]x[134 CODE A]",
       .pos = 10,
       .code = 134,
       .command = true},  // right behind a shifted character
      {.start = Code128Subset::kA,
       .data = "A[131 SHIFT]x[133 CODE B]",
       .pos = 10,
       .code = 133,
       .command = true},
      {.start = Code128Subset::kB,
       .data = "AB[131 SHIFT][134 FNC4]",
       .pos = 10,
       .code = 134,
       .command = false},  // shifted: FNC4 of subset A
      {.start = Code128Subset::kA,
       .data = "AB[131 SHIFT][133 FNC4]",
       .pos = 10,
       .code = 133,
       .command = false},  // FNC4 of subset B
      {.start = Code128Subset::kB,
       .data = "A[131 SHIFT][134 FNC4]",
       .pos = 9,
       .code = 134,
       .command = false},
      {.start = Code128Subset::kB,
       .data = "[131 SHIFT][134 FNC4]",
       .pos = 8,
       .code = 134,
       .command = false},  // the SHIFT first in the data
      {.start = Code128Subset::kB,
       .data = "AB[131 SHIFT][132 CODE C]",
       .pos = 10,
       .code = 132,
       .command = true},  // a real CODE C after the unit
      {.start = Code128Subset::kNone,
       .data = "A[132 CODE C]",
       .pos = 2,
       .code = 132,
       .command = false},  // no start subset
      {.start = Code128Subset::kB,
       .data = "AB",
       .pos = 50,
       .code = 132,
       .command = true},  // beyond the text: walks what there is
  };
  for (const auto& c : cases) {
    Workbench bench;
    bench.Start("code128b");
    bench.settings.StartSubset = c.start;
    bench.BcText.SetText(Data(c.data));
    EXPECT_EQ(bench.main->SeekCode(c.pos, c.code), c.command) << c.data << " @" << c.pos;
  }
}

}  // namespace
}  // namespace lintok::testing
