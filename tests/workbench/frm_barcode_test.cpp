// The selection dialog: rows, options, fonts and sizes it offers, what
// Select commits and what Cancel restores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/keys.h"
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
  int subset;
  bool extended;
  const char* font;
  int font_size;
  int help_topic;
};

TEST(frmBarcode, ChoicesSetTheRowFontAndSize) {
  const ChoiceCase cases[] = {
      {"Code39", 0, -1, -1, 0, 1, 0, false, "QX39MD36", 36, 200},
      {"Code39FullAscii", 0, 2, -1, 0, 3, 0, true, "QX39MD36", 36, 200},
      {"Code39Mod43", 0, 1, -1, 0, 2, 0, false, "QX39MD36", 36, 200},
      {"Code93", 1, 0, -1, 0, 8, 0, true, "QX93MD36", 36, 210},
      {"InterleavedOpcc", 2, 2, -1, 0, 7, 0, false, "QX25LD36", 36, 220},
      {"Codabar", 3, -1, -1, 0, 9, 0, false, "QXCBMD36", 36, 230},
      {"Msi", 5, -1, -1, 0, 11, 0, false, "QXMSIM36", 36, 240},
      {"Ean13", 6, -1, -1, 1, 1, 0, false, "EANUPCMB", 100, 250},
      {"UpcA105", 8, -1, 5, 1, 3, 0, false, "EANUPCMB", 105, 255},
      {"Ean8Smallest", 7, -1, 0, 1, 2, 0, false, "EANUPCMB", 80, 255},
      {"Ean14", 10, -1, -1, 1, 5, 0, false, "QX128H36", 36, 260},
      {"Code128EntryAlone", 12, -1, -1, 1, 7, 0, true, "QX128H36", 36, 280},
      {"Code128AutoStart", 12, 0, -1, 1, 7, 2, true, "QX128H36", 36, 280},
      {"Code128SubsetA", 12, 1, -1, 1, 8, 1, true, "QX128H36", 36, 280},
      {"Code128SubsetC", 12, 3, -1, 1, 10, 3, true, "QX128H36", 36, 280},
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
      {"Code128AThenFullAscii", 12, 1, 0, 2, 280},
      {"Code128AThenCode128C", 12, 1, 12, 3, 280},
      {"Code128BThenEan8", 12, 2, 7, -1, 280},
      {"Code39ThenCode128B", 0, -1, 12, 2, 200},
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
    EXPECT_EQ(bench.settings.SubsetLetter, before.SubsetLetter);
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
  } cases[] = {{1, -1, 32}, {0, -1, 0}, {0, 2, 32}};
  for (const auto& c : cases) {
    Workbench bench;
    bench.Load();
    bench.Choose(12, 1);
    ASSERT_EQ(bench.settings.SubsetNo, 1);
    bench.Choose(c.position, c.option);
    EXPECT_EQ(bench.settings.SubsetNo, 0) << c.position;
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
    int symbology, subset;
    const char* letter;
    const char* switched;  // a subset command then put in, and Home
    int list_entries;      // the start subset's list, which Home shows
  } cases[] = {
      {"Code128ACancelled", 12, 1, true, "", 8, 1, "A", "list:132 home", 39},
      {"Code128CCancelled", 12, 3, true, "", 10, 3, "C", "list:133 home", 3},
      {"Code128BCancelled", 12, 2, true, "", 9, 2, "B", "list:132 home", 7},
      {"AutoStartAfterDigits", 12, 0, false, "t:123456", 7, 2, "B", "", 0},
      {"Code39Cancelled", 0, -1, true, "", 1, 0, "", "", 0},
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
    EXPECT_EQ(bench.settings.SubsetLetter, c.letter);
    if (c.list_entries > 0) {
      bench.Run(c.switched);
      EXPECT_EQ(bench.cmboExData.ListCount(), c.list_entries) << "the start subset's list";
    }
  }
}

}  // namespace
}  // namespace lintok::testing
