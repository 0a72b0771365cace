// SPDX-License-Identifier: Apache-2.0
// The selection dialog: rows, options, fonts and sizes it offers, what
// Select commits and what Cancel restores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controls/keys.h"
#include "core/symbology_id.h"
#include "workbench_fixture.h"

namespace lintok::testing {
namespace {

TEST(frmBarcode, LoadListsTheCodeThreeOfNineFonts) {
  Workbench bench;
  bench.Load();
  EXPECT_EQ(bench.dialog_form.Caption(), "  Barcode Symbology Selection");
  EXPECT_EQ(bench.cmboBarcode.ListCount(), 13);
  EXPECT_EQ(bench.cmboBarcode.Text(), "Code 3 of 9");
  EXPECT_EQ(bench.cmboOptions.Text(), "Standard");
  EXPECT_FALSE(bench.cmboSize.Visible());
  EXPECT_EQ(bench.cmboFont.Entries(), (std::vector<std::string>{"QX39MD36", "QX39LD36"}));
  EXPECT_EQ(bench.cmboFont.Text(), "QX39MD36");
  EXPECT_EQ(bench.TextSize.Caption(), "36 Point");
  EXPECT_EQ(bench.dialog->Pending().BarFontName, "QX39MD36");
  EXPECT_EQ(bench.dialog->HelpContextID, 200);
}

struct ChoiceCase {
  const char* name;
  int position;
  int option;
  int size;
  int dll_no;
  int symbology;
  Code128Subset subset;
  bool extended;
  const char* font;
  int font_size;
  int help_topic;
};

TEST(frmBarcode, ChoicesSetTheRowFontAndSize) {
  const ChoiceCase cases[] = {
      {.name = "Code39",
       .position = 0,
       .option = -1,
       .size = -1,
       .dll_no = kLibraryA,
       .symbology = LINTOK_A_CODE39,
       .subset = Code128Subset::kNone,
       .extended = false,
       .font = "QX39MD36",
       .font_size = 36,
       .help_topic = 200},
      {.name = "Code39FullAscii",
       .position = 0,
       .option = 2,
       .size = -1,
       .dll_no = kLibraryA,
       .symbology = LINTOK_A_CODE39_FULL_ASCII,
       .subset = Code128Subset::kNone,
       .extended = true,
       .font = "QX39MD36",
       .font_size = 36,
       .help_topic = 200},
      {.name = "Code39Mod43",
       .position = 0,
       .option = 1,
       .size = -1,
       .dll_no = kLibraryA,
       .symbology = LINTOK_A_CODE39_MOD43,
       .subset = Code128Subset::kNone,
       .extended = false,
       .font = "QX39MD36",
       .font_size = 36,
       .help_topic = 200},
      {.name = "Code93",
       .position = 1,
       .option = 0,
       .size = -1,
       .dll_no = kLibraryA,
       .symbology = LINTOK_A_CODE93,
       .subset = Code128Subset::kNone,
       .extended = true,
       .font = "QX93MD36",
       .font_size = 36,
       .help_topic = 210},
      {.name = "InterleavedOpcc",
       .position = 2,
       .option = 2,
       .size = -1,
       .dll_no = kLibraryA,
       .symbology = LINTOK_A_I25_OPCC,
       .subset = Code128Subset::kNone,
       .extended = false,
       .font = "QX25LD36",
       .font_size = 36,
       .help_topic = 220},
      {.name = "Codabar",
       .position = 3,
       .option = -1,
       .size = -1,
       .dll_no = kLibraryA,
       .symbology = LINTOK_A_CODABAR,
       .subset = Code128Subset::kNone,
       .extended = false,
       .font = "QXCBMD36",
       .font_size = 36,
       .help_topic = 230},
      {.name = "Msi",
       .position = 5,
       .option = -1,
       .size = -1,
       .dll_no = kLibraryA,
       .symbology = LINTOK_A_MSI,
       .subset = Code128Subset::kNone,
       .extended = false,
       .font = "QXMSIM36",
       .font_size = 36,
       .help_topic = 240},
      {.name = "Ean13",
       .position = 6,
       .option = -1,
       .size = -1,
       .dll_no = kLibraryB,
       .symbology = LINTOK_B_EAN13,
       .subset = Code128Subset::kNone,
       .extended = false,
       .font = "EANUPCMB",
       .font_size = 100,
       .help_topic = 250},
      {.name = "UpcA105",
       .position = 8,
       .option = -1,
       .size = 5,
       .dll_no = kLibraryB,
       .symbology = LINTOK_B_UPCA,
       .subset = Code128Subset::kNone,
       .extended = false,
       .font = "EANUPCMB",
       .font_size = 105,
       .help_topic = 255},
      {.name = "Ean8Smallest",
       .position = 7,
       .option = -1,
       .size = 0,
       .dll_no = kLibraryB,
       .symbology = LINTOK_B_EAN8,
       .subset = Code128Subset::kNone,
       .extended = false,
       .font = "EANUPCMB",
       .font_size = 80,
       .help_topic = 255},
      {.name = "Ean14",
       .position = 10,
       .option = -1,
       .size = -1,
       .dll_no = kLibraryB,
       .symbology = LINTOK_B_EAN14,
       .subset = Code128Subset::kNone,
       .extended = false,
       .font = "QX128H36",
       .font_size = 36,
       .help_topic = 260},
      {.name = "Code128EntryAlone",
       .position = 12,
       .option = -1,
       .size = -1,
       .dll_no = kLibraryB,
       .symbology = LINTOK_B_CODE128_AUTO,
       .subset = Code128Subset::kNone,
       .extended = true,
       .font = "QX128H36",
       .font_size = 36,
       .help_topic = 280},
      {.name = "Code128AutoStart",
       .position = 12,
       .option = 0,
       .size = -1,
       .dll_no = kLibraryB,
       .symbology = LINTOK_B_CODE128_AUTO,
       .subset = Code128Subset::kB,
       .extended = true,
       .font = "QX128H36",
       .font_size = 36,
       .help_topic = 280},
      {.name = "Code128SubsetA",
       .position = 12,
       .option = 1,
       .size = -1,
       .dll_no = kLibraryB,
       .symbology = LINTOK_B_CODE128_A,
       .subset = Code128Subset::kA,
       .extended = true,
       .font = "QX128H36",
       .font_size = 36,
       .help_topic = 280},
      {.name = "Code128SubsetC",
       .position = 12,
       .option = 3,
       .size = -1,
       .dll_no = kLibraryB,
       .symbology = LINTOK_B_CODE128_C,
       .subset = Code128Subset::kC,
       .extended = true,
       .font = "QX128H36",
       .font_size = 36,
       .help_topic = 280},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Load();
    bench.Choose(c.position, c.option, c.size);
    const Settings& s = bench.settings;
    EXPECT_EQ(s.DLLNo, c.dll_no);
    EXPECT_EQ(s.Symbology, c.symbology);
    EXPECT_EQ(s.SubsetNo, c.subset);
    EXPECT_EQ(s.ExtendedSet, c.extended);
    EXPECT_EQ(s.BarFontName, c.font);
    EXPECT_EQ(s.BarFontSize, c.font_size);
    EXPECT_EQ(bench.dialog->HelpContextID, c.help_topic);
    EXPECT_FALSE(s.SelCancelled);
    EXPECT_FALSE(bench.dialog_form.Visible());
  }
}

TEST(frmBarcode, SizeListOnlyForEanAndUpc) {
  Workbench bench;
  bench.Load();
  bench.Choose(7);
  EXPECT_TRUE(bench.cmboSize.Visible());
  EXPECT_EQ(bench.cmboSize.Entries(),
            (std::vector<std::string>{"80%", "85%", "90%", "95%", "100%"}));
  EXPECT_EQ(bench.cmboSize.Text(), "100%");
  bench.Choose(6, -1, 7);
  EXPECT_EQ(bench.cmboSize.ListCount(), 8);
  EXPECT_EQ(bench.settings.BarFontSize, 120);
  bench.Choose(12);
  EXPECT_FALSE(bench.cmboSize.Visible());
  EXPECT_EQ(bench.settings.BarFontSize, 36);
  EXPECT_EQ(bench.cmboOptions.Entries(),
            (std::vector<std::string>{"Auto Start", "Subset A", "Subset B", "Subset C"}));
  EXPECT_EQ(bench.cmboOptions.Text(), "Auto Start");
}

TEST(frmBarcode, CancelRestoresTheSettingsOfTheOpening) {
  const struct {
    const char* name;
    int position, option;                      // chosen with Select
    int cancelled_position, cancelled_option;  // then chosen and cancelled
    int help_topic;
  } cases[] = {
      {.name = "Code128AThenFullAscii",
       .position = 12,
       .option = 1,
       .cancelled_position = 0,
       .cancelled_option = 2,
       .help_topic = 280},
      {.name = "Code128AThenCode128C",
       .position = 12,
       .option = 1,
       .cancelled_position = 12,
       .cancelled_option = 3,
       .help_topic = 280},
      {.name = "Code128BThenEan8",
       .position = 12,
       .option = 2,
       .cancelled_position = 7,
       .cancelled_option = -1,
       .help_topic = 280},
      {.name = "Code39ThenCode128B",
       .position = 0,
       .option = -1,
       .cancelled_position = 12,
       .cancelled_option = 2,
       .help_topic = 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Load();
    bench.Choose(c.position, c.option);
    const Settings before = bench.settings;
    bench.Choose(c.cancelled_position, c.cancelled_option, -1, /*cancel=*/true);
    EXPECT_EQ(bench.settings.DLLNo, before.DLLNo);
    EXPECT_EQ(bench.settings.Symbology, before.Symbology);
    EXPECT_EQ(bench.settings.SubsetNo, before.SubsetNo);
    EXPECT_EQ(bench.settings.StartSubset, before.StartSubset);
    EXPECT_EQ(bench.settings.ExtendedSet, before.ExtendedSet);
    EXPECT_EQ(bench.settings.BarFontName, before.BarFontName);
    EXPECT_EQ(bench.settings.BarFontSize, before.BarFontSize);
    EXPECT_EQ(bench.dialog->HelpContextID, c.help_topic);
    EXPECT_TRUE(bench.settings.SelCancelled);
  }
}

TEST(frmBarcode, SelectWithoutFontsKeepsTheDialogOpen) {
  Workbench bench({"Arial", "QX39MD36"});
  bench.Load();
  bool still_open = false;
  bench.dialog_form.OnModal([&] {
    bench.dialog->Form_Activate();
    bench.cmboBarcode.Choose(12);
    EXPECT_EQ(bench.cmboFont.Text(), "None Available");
    EXPECT_EQ(bench.TextSize.Caption(), "???");
    bench.dialog->cmdExit_Click();
    still_open = bench.dialog_form.Visible();
    bench.dialog->cmdCancel_Click();
  });
  bench.main->mnuBcode_Click();
  EXPECT_TRUE(still_open);
  EXPECT_EQ(bench.MessageNumbers(), std::vector<int>{0});
  EXPECT_EQ(bench.settings.Symbology, 1);
}

TEST(frmBarcode, FontSizeFromTheNameOrTheSizeText) {
  Workbench bench({"QX39MDXX", "QX39M", "QX39MD24"});
  bench.Load();
  EXPECT_EQ(bench.settings.BarFontName, "QX39MDXX");
  EXPECT_EQ(bench.settings.BarFontSize, 0) << "two non-digits";
  bench.cmboFont.Choose(2);
  EXPECT_EQ(bench.settings.BarFontSize, 24);
  EXPECT_EQ(bench.TextSize.Caption(), "24 Point");
  // A size text without "%" ends the font choice before the size.
  bench.cmboSize.SetVisible(true);
  bench.cmboSize.SetText("big");
  bench.cmboFont.Choose(0);
  EXPECT_EQ(bench.settings.BarFontName, "QX39MDXX");
  EXPECT_EQ(bench.settings.BarFontSize, 24);
  EXPECT_EQ(bench.dialog->Pending().BarFontName, "QX39MD24");
}

TEST(frmBarcode, FullAsciiIsExtendedAndStandardIsNot) {
  Workbench bench;
  bench.Load();
  bench.dialog_form.OnModal([&] {
    bench.dialog->Form_Activate();
    bench.cmboBarcode.Choose(0);
    bench.cmboOptions.Choose(3);
    EXPECT_TRUE(bench.settings.ExtendedSet);
    bench.cmboOptions.Choose(0);
    bench.dialog->cmdExit_Click();
  });
  bench.main->mnuBcode_Click();
  EXPECT_EQ(bench.settings.Symbology, 1);
  EXPECT_FALSE(bench.settings.ExtendedSet);
}

TEST(frmBarcode, ANewRowDoesNotBringBackAnOldSubset) {
  // The new row is chosen without an option, so only the symbology choice
  // can clear the subset that Select then commits.
  const struct {
    int position, option;
    int list_entries;  // once Home has worked out the subset
  } cases[] = {{.position = 1, .option = -1, .list_entries = 32},
               {.position = 0, .option = -1, .list_entries = 0},
               {.position = 0, .option = 2, .list_entries = 32}};
  for (const auto& c : cases) {
    Workbench bench;
    bench.Load();
    bench.Choose(12, 1);
    ASSERT_EQ(bench.settings.SubsetNo, Code128Subset::kA);
    bench.Choose(c.position, c.option);
    EXPECT_EQ(bench.settings.SubsetNo, Code128Subset::kNone) << c.position;
    bench.Run("t:A home");
    EXPECT_EQ(bench.cmboExData.ListCount(), c.list_entries)
        << c.position << ": the control characters, not subset A";
  }
}

TEST(frmBarcode, SelectKeepsTheHelpTopicForALaterCancel) {
  Workbench bench;
  bench.Load();
  bench.dialog->Form_Activate();
  bench.cmboBarcode.Choose(5);
  bench.dialog->cmdExit_Click();
  ASSERT_EQ(bench.dialog->HelpContextID, 240);
  // Shown again without a new activation: Cancel goes back to what Select
  // kept, not to the topic of the last activation.
  bench.cmboBarcode.Choose(12);
  EXPECT_EQ(bench.dialog->HelpContextID, 280);
  bench.dialog->cmdCancel_Click();
  EXPECT_EQ(bench.dialog->HelpContextID, 240);
  EXPECT_EQ(bench.cmdHelp.HelpContextID(), 200) << "the Help button keeps its own until Help";
}

TEST(frmBarcode, MenuItemsFollowTheCopyFormat) {
  Workbench bench;
  bench.Load();
  bench.main->mnuMeta_Click();
  bench.main->mnuHrc_Click();
  bench.mnuLoc.SetEnabled(false);
  bench.Choose(0);
  EXPECT_TRUE(bench.mnuHrc.Enabled());
  EXPECT_TRUE(bench.mnuLoc.Enabled());
  bench.main->mnuBmp_Click();
  bench.mnuHrc.SetChecked(true);
  bench.Choose(0);
  EXPECT_FALSE(bench.mnuHrc.Checked() || bench.mnuHrc.Enabled() || bench.mnuLoc.Enabled());
}

TEST(frmBarcode, ListsTakeNoTypingAndHelpUsesTheRememberedTopic) {
  Workbench bench;
  bench.Load();
  for (MemoryComboBox* list : {&bench.cmboBarcode, &bench.cmboOptions, &bench.cmboFont}) {
    const std::string text = list->Text();
    list->Key('X', 0, 'x');
    EXPECT_EQ(list->Text(), text);
  }
  bench.dialog->Form_Activate();
  EXPECT_EQ(bench.cmdHelp.HelpContextID(), 200);
  bench.cmboBarcode.Choose(5);
  bench.dialog->cmdHelp_Click();
  EXPECT_EQ(bench.cmdHelp.HelpContextID(), 240);
  bench.cmboFont.Choose(0);
  bench.dialog->cmdHelp_Click();
  EXPECT_EQ(bench.cmdHelp.HelpContextID(), 300);
  EXPECT_EQ(bench.keys_sent, (std::vector<std::string>{"{F1}", "{F1}"}));
  EXPECT_TRUE(bench.cmdExit.HasFocus());
}

// The dialog keeps its lists from one opening to the next, so Select may
// commit a row chosen in an opening that was cancelled, or a row whose start
// letter the data box has changed since: the letter must still be the row's.
TEST(frmBarcode, SelectCommitsTheStartLetterOfTheRowAndSubset) {
  const struct {
    const char* name;
    int position, option;  // chosen before the opening that only selects
    bool cancel;
    const char* typed;  // into the data box in between
    int symbology;
    Code128Subset subset;
    Code128Subset start;
    const char* switched;  // a subset command then put in, and Home
    int list_entries;      // the start subset's list, which Home shows
  } cases[] = {
      {.name = "Code128ACancelled",
       .position = 12,
       .option = 1,
       .cancel = true,
       .typed = "",
       .symbology = 8,
       .subset = Code128Subset::kA,
       .start = Code128Subset::kA,
       .switched = "list:132 home",
       .list_entries = 39},
      {.name = "Code128CCancelled",
       .position = 12,
       .option = 3,
       .cancel = true,
       .typed = "",
       .symbology = 10,
       .subset = Code128Subset::kC,
       .start = Code128Subset::kC,
       .switched = "list:133 home",
       .list_entries = 3},
      {.name = "Code128BCancelled",
       .position = 12,
       .option = 2,
       .cancel = true,
       .typed = "",
       .symbology = 9,
       .subset = Code128Subset::kB,
       .start = Code128Subset::kB,
       .switched = "list:132 home",
       .list_entries = 7},
      {.name = "AutoStartAfterDigits",
       .position = 12,
       .option = 0,
       .cancel = false,
       .typed = "t:123456",
       .symbology = 7,
       .subset = Code128Subset::kB,
       .start = Code128Subset::kB,
       .switched = "",
       .list_entries = 0},
      {.name = "Code39Cancelled",
       .position = 0,
       .option = -1,
       .cancel = true,
       .typed = "",
       .symbology = 1,
       .subset = Code128Subset::kNone,
       .start = Code128Subset::kNone,
       .switched = "",
       .list_entries = 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Load();
    bench.Choose(c.position, c.option, -1, c.cancel);
    bench.Run(c.typed);
    bench.dialog_form.OnModal([&] {
      bench.dialog->Form_Activate();
      bench.dialog->cmdExit_Click();
    });
    bench.main->mnuBcode_Click();
    EXPECT_EQ(bench.settings.Symbology, c.symbology);
    EXPECT_EQ(bench.settings.SubsetNo, c.subset);
    EXPECT_EQ(bench.settings.StartSubset, c.start);
    if (c.list_entries > 0) {
      bench.Run(c.switched);
      EXPECT_EQ(bench.cmboExData.ListCount(), c.list_entries) << "the start subset's list";
    }
  }
}

}  // namespace
}  // namespace lintok::testing
