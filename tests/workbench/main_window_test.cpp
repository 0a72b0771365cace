// The main window: its state after loading, the preference commands, the
// status-panel shortcut, the symbology command, the message window and the
// About windows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main_window_design.h"
#include "messages.h"
#include "workbench_fixture.h"

namespace lintok::testing {
namespace {

// What the preference menus and panels show.
struct Preferences {
  std::string hrc, loc, chk, format, hkey;
  bool hrc_checked, loc_checked, chk_checked;
  bool hrc_enabled, loc_enabled, chk_enabled;
  std::vector<std::string> panels;
  bool operator==(const Preferences&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Preferences& p) {
  out << "{" << p.hrc << "|" << p.loc << "|" << p.chk << "|" << p.format << "|" << p.hkey
      << "| checked " << p.hrc_checked << p.loc_checked << p.chk_checked << " enabled "
      << p.hrc_enabled << p.loc_enabled << p.chk_enabled << " |";
  for (const std::string& panel : p.panels) out << " " << panel << " |";
  return out << "}";
}

Preferences Read(const Workbench& b) {
  std::vector<std::string> panels;
  for (const MemoryLabel& panel : b.TxtStatus) panels.push_back(panel.Caption());
  return {b.mnuHrc.Caption(),    b.mnuLoc.Caption(),        b.mnuDispChksum.Caption(),
          b.mnuFormat.Caption(), b.mnuHkey.Caption(),       b.mnuHrc.Checked(),
          b.mnuLoc.Checked(),    b.mnuDispChksum.Checked(), b.mnuHrc.Enabled(),
          b.mnuLoc.Enabled(),    b.mnuDispChksum.Enabled(), panels};
}

const Preferences kAtStart{
    "&H.R.C.          Disabled",
    "&Location       Below",
    "&DisplayChk   Disabled",
    "&Format          Font Image",
    "Hot &Key         Alt-A",
    false,
    true,
    false,
    false,
    false,
    false,
    {"Copy Mode:  Font", "H.R.C.:  Off", "Location:  Below", "Disp Chk:  Off", "Hot Key:  Alt-A"}};

TEST(MainWindow, LoadShowsCodeThreeOfNineWithTheDefaults) {
  Workbench bench;
  bench.Load();
  EXPECT_EQ(Read(bench), kAtStart);
  EXPECT_TRUE(bench.mnuTimg.Checked());
  EXPECT_FALSE(bench.mnuBmp.Checked() || bench.mnuMeta.Checked());
  EXPECT_TRUE(bench.mnuHotKey[0].Checked());
  EXPECT_EQ(bench.main_form.Caption(), "LINTOK   Ver 1.15         Barcode by Orvane");
  EXPECT_EQ(bench.help_calls, std::vector<std::string>{"file LINTOK.HLP"});
  EXPECT_EQ(bench.Text(), "CODE 3 OF 9");
  EXPECT_EQ(bench.BcText.SelStart(), 11);
  EXPECT_EQ(bench.BcText.SelLength(), 0);
  EXPECT_EQ(bench.BcText.MaxLength(), 32);
  EXPECT_EQ(bench.cmboExData.Text(), "N/A");
  EXPECT_FALSE(bench.cmboExData.Enabled());
  EXPECT_EQ(bench.Label2.Caption(), "Data - Suppliment:-");
  EXPECT_EQ(bench.main->SymbologyName, "Code 3 of 9 Standard");
  EXPECT_EQ(bench.main->PicWidth, 6135);
  EXPECT_EQ(bench.settings.CrLf, "\r\n");
  EXPECT_EQ(bench.settings.LogisticDigit, 48);

  // The first preview: the title in Arial, the bars in the preview font.
  const auto& drawing = bench.Picture1.Drawing();
  ASSERT_EQ(drawing.size(), 2u);
  EXPECT_EQ(drawing[0].font, "Arial");
  EXPECT_EQ(drawing[0].size, 14);
  EXPECT_EQ(drawing[0].y, 70);
  EXPECT_EQ(drawing[0].text, "Code 3 of 9 Standard");
  EXPECT_EQ(drawing[1].font, "QX39LD36");
  EXPECT_EQ(drawing[1].y, 500);
  EXPECT_EQ(drawing[1].text, BuiltEncoders().TTFBarA(1, "CODE 3 OF 9"));
  EXPECT_EQ(bench.Picture1.FontSize(), 48);
  EXPECT_EQ(bench.Bars(), drawing[1].text);
  EXPECT_EQ(bench.RichBar.FormatAt(0), (MemoryRichTextBox::Format{"QX39MD36", 36}));
  // The dialog's load picks the first installed Code 3 of 9 font.
  EXPECT_EQ(bench.settings.BarFontName, "QX39MD36");
  EXPECT_EQ(bench.settings.BarFontSize, 36);
}

struct PreferenceCase {
  const char* name;
  int position;  // symbology list position chosen first; -1 keeps Code 3 of 9
  std::function<void(frmLintok&)> commands;
  Preferences expected;
};

Preferences With(std::function<void(Preferences&)> change) {
  Preferences p = kAtStart;
  change(p);
  return p;
}

const Preferences kMetafile = With([](Preferences& p) {
  p.format = "&Format          Meta File";
  p.hrc_enabled = p.loc_enabled = p.chk_enabled = true;
  p.panels[0] = "Copy Mode:  Metafile";
});

TEST(MainWindow, PreferenceCommands) {
  const PreferenceCase cases[] = {
      {"MetafileEnablesAllThreeEvenWithHrcOff", -1, [](frmLintok& f) { f.mnuMeta_Click(); },
       kMetafile},
      {"HrcOnThenOffDisablesLocation", -1,
       [](frmLintok& f) {
         f.mnuMeta_Click();
         f.mnuHrc_Click();
         f.mnuHrc_Click();
       },
       With([](Preferences& p) {
         p = kMetafile;
         p.loc_enabled = false;
       })},
      {"HrcOn", -1,
       [](frmLintok& f) {
         f.mnuMeta_Click();
         f.mnuHrc_Click();
       },
       With([](Preferences& p) {
         p = kMetafile;
         p.hrc = "&H.R.C.          Enabled";
         p.hrc_checked = true;
         p.panels[1] = "H.R.C.:  On";
       })},
      {"LocationAboveAndBelow", -1,
       [](frmLintok& f) {
         f.mnuMeta_Click();
         f.mnuLoc_Click();
       },
       With([](Preferences& p) {
         p = kMetafile;
         p.loc = "&Location       Above";
         p.loc_checked = false;
         p.panels[2] = "Location:  Above";
       })},
      {"EanFourteenForcesLocationBelowAndLocksIt", 10,
       [](frmLintok& f) {
         f.mnuMeta_Click();
         f.mnuLoc_Click();
         f.mnuHrc_Click();
       },
       With([](Preferences& p) {
         p = kMetafile;
         p.hrc = "&H.R.C.          Enabled";
         p.hrc_checked = true;
         p.loc_enabled = false;
         p.panels[1] = "H.R.C.:  On";
       })},
      {"FontImageKeepsTheCheckDisplay", -1,
       [](frmLintok& f) {
         f.mnuMeta_Click();
         f.mnuDispChksum_Click();
         f.mnuHrc_Click();
         f.mnuTimg_Click();
       },
       With([](Preferences& p) {
         p.chk = "&DisplayChk   Enabled";
         p.chk_checked = true;
         p.panels[3] = "Disp Chk:  On";
       })},
      {"BitMap", -1,
       [](frmLintok& f) {
         f.mnuMeta_Click();
         f.mnuBmp_Click();
       },
       With([](Preferences& p) {
         p.format = "&Format          Bit Map";
         p.panels[0] = "Copy Mode:  Bit Map";
       })},
      {"HotKeyAltC", -1, [](frmLintok& f) { f.mnuHotKey_Click(2); }, With([](Preferences& p) {
         p.hkey = "Hot &Key         Alt-C";
         p.panels[4] = "Hot Key:  Alt-C";
       })},
  };
  for (const PreferenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Load();
    if (c.position >= 0) bench.Choose(c.position);
    c.commands(*bench.main);
    EXPECT_EQ(Read(bench), c.expected);
  }
}

TEST(MainWindow, DesignedMenusMatchTheLoadedWindow) {
  Workbench bench;
  bench.Load();
  auto caption = [](std::string_view name) {
    for (const MenuDesign& item : kMainMenus)
      if (item.name == name) return std::string(item.caption);
    return std::string();
  };
  EXPECT_EQ(caption("mnuHrc"), bench.mnuHrc.Caption());
  EXPECT_EQ(caption("mnuLoc"), bench.mnuLoc.Caption());
  EXPECT_EQ(caption("mnuDispChksum"), bench.mnuDispChksum.Caption());
  EXPECT_EQ(caption("mnuFormat"), bench.mnuFormat.Caption());
  EXPECT_EQ(caption("mnuHkey"), bench.mnuHkey.Caption());
  EXPECT_EQ(caption("mnuHotKey(2)"), bench.mnuHotKey[2].Caption());
}

TEST(MainWindow, ExactlyOneFormatAndOneHotKeyAreChecked) {
  Workbench bench;
  bench.Load();
  bench.main->mnuBmp_Click();
  EXPECT_TRUE(bench.mnuBmp.Checked() && !bench.mnuTimg.Checked() && !bench.mnuMeta.Checked());
  bench.main->mnuMeta_Click();
  EXPECT_TRUE(bench.mnuMeta.Checked() && !bench.mnuTimg.Checked() && !bench.mnuBmp.Checked());
  bench.main->mnuHotKey_Click(1);
  EXPECT_TRUE(bench.mnuHotKey[1].Checked() && !bench.mnuHotKey[0].Checked() &&
              !bench.mnuHotKey[2].Checked());
  bench.main->mnuHotKey_Click(7);  // no such item
  EXPECT_TRUE(bench.mnuHotKey[1].Checked());
}

struct PanelCase {
  const char* name;
  int position;  // -1 keeps Code 3 of 9
  bool metafile;
  const char* pointer;  // what the pointer entered last
  std::vector<int> messages;
  std::vector<std::string> keys;
  const char* changed_panel;  // a panel text that the click must show, or ""
};

TEST(MainWindow, StatusPanelShortcut) {
  const PanelCase cases[] = {
      {"FormatPanelOpensTheFormatMenu", -1, false, "TxtStatus(0)", {}, {"%(FPF)"}, ""},
      {"HotKeyPanelOpensTheHotKeyMenu", 6, false, "TxtStatus(4)", {}, {"%(FPK)"}, ""},
      {"HrcPanelOutsideMetafile", -1, false, "TxtStatus(1)", {8}, {}, ""},
      {"HrcPanelInMetafile", -1, true, "TxtStatus(1)", {}, {}, "H.R.C.:  On"},
      {"LocationPanelWhileLocationIsDisabled", -1, false, "TxtStatus(2)", {9}, {}, ""},
      {"LocationPanelInMetafile", -1, true, "TxtStatus(2)", {}, {}, "Location:  Above"},
      {"CheckPanelOutsideMetafile", -1, false, "TxtStatus(3)", {8}, {}, ""},
      {"CheckPanelInMetafile", -1, true, "TxtStatus(3)", {}, {}, "Disp Chk:  On"},
      {"EanPanelsTwoToFourDoNothing", 6, false, "TxtStatus(1)", {}, {}, ""},
      {"EanFourteenLocationPanelDoesNothing", 10, false, "TxtStatus(2)", {}, {}, ""},
      {"TheStrip", -1, false, "Frame2", {}, {}, ""},
      {"AnotherControl", -1, false, "TxtStatus(1)x", {}, {}, ""},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Load();
    if (c.position >= 0) bench.Choose(c.position);
    if (c.metafile) bench.main->mnuMeta_Click();
    const Preferences before = Read(bench);
    bench.main->SbcEasy1_Enter(c.pointer);
    bench.main->Form_Click();
    EXPECT_EQ(bench.MessageNumbers(), c.messages);
    EXPECT_EQ(bench.keys_sent, c.keys);
    if (*c.changed_panel != '\0') {
      const Preferences after = Read(bench);
      EXPECT_NE(std::find(after.panels.begin(), after.panels.end(), c.changed_panel),
                after.panels.end());
    } else {
      EXPECT_EQ(Read(bench), before);
    }
  }
}

TEST(MainWindow, MessageTextsAreExact) {
  const struct {
    int number;
    const char* text;
  } cases[] = {
      {0,
       "No fonts are available for the bar \r\ncode symbology selected.\r\n\r\nTo use, install "
       "required fonts."},
      {1,
       "Subset switch and/or Shift codes\r\ncannot be inserted within data.\r\n\r\nThese may only "
       "be appended."},
      {2,
       "Subset switch and/or Shift codes\r\ncannot be added while existing\r\nshift mode is "
       "active."},
      {3,
       "Embedded subset commands\r\ncannot be deleted. All entries to\r\nthe right of the command "
       "must \r\nbe deleted first."},
      {4, "   Length of Code 128 data has\r\n   reached maximum practical\r\n   limits."},
      {5, "Embedded subset commands\r\ncannot be overwritten."},
      {8, "        Option only VALID when\r\n\r\n   Metafile copy mode selected."},
      {9, "        Option only VALID when\r\n\r\n           H.R.C. mode enabled."},
      {10, " First entry for CodaBar must be\r\n\r\n     Start character A, B, C or D."},
      {6, ""},
      {-1, ""},
  };
  Workbench bench;
  bench.Load();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(MessageText(c.number, "\r\n"), c.text);
    bench.main->ShowMessage(c.number);
    EXPECT_EQ(bench.messages.back().text, c.text);
    EXPECT_EQ(bench.settings.MsgNo, c.number);
  }
}

TEST(MainWindow, MessageWindowTakesNoKeysAndOkClosesIt) {
  Settings settings;
  MemoryWindow form;
  MemoryTextBox text;
  MemoryButton ok;
  frmWarning warning(settings, form, text, ok);
  settings.MsgNo = 4;
  form.Show();
  warning.Form_Activate();
  EXPECT_TRUE(ok.Enabled());
  int key = 'x', code = 65;
  warning.Form_KeyPress(key);
  warning.Form_KeyDown(code, 0);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(code, 0);
  warning.cmdOk_Click();
  EXPECT_FALSE(ok.Enabled());
  EXPECT_FALSE(form.Visible());
}

TEST(MainWindow, AboutWindows) {
  Workbench bench;
  bench.Load();
  bench.about1->Form_Load();
  bench.about2->Form_Load();
  bench.main->mnuAbout_Click();
  bench.main->Image1_Click();
  EXPECT_EQ(bench.about_form1.ModalShowings(), 1);
  EXPECT_EQ(bench.about_form2.ModalShowings(), 1);
  EXPECT_EQ(bench.about_form1.Caption(), "About Orvane Barcode Fonts");
  EXPECT_EQ(bench.about_heading1.Caption(), "Bar Code Font demonstration program");
  EXPECT_EQ(bench.about_body1.Text(),
            "This demonstration program's intended purpose is to \r\n"
            "promote the use of barcode by providing information \r\n"
            "on a variety of popular barcode symbologies and to\r\n"
            "assist with the application and use of Orvane's Bar\r\n"
            "Code DLL's and TrueType bar code fonts.");
  EXPECT_EQ(bench.about_form2.Caption(), "About Orvane Barcode Systems");
  EXPECT_EQ(bench.about_heading2.Caption(), " Bar Code by Orvane");
}

struct SelectionCase {
  const char* name;
  int position;
  int option;
  bool list_enabled;
  const char* list_text;
  int list_entries;
  const char* label;
  int help_topic;
  int max_length;  // data box limit after the command
};

TEST(MainWindow, SymbologyCommandPreparesTheList) {
  const SelectionCase cases[] = {
      {"Code39", 0, -1, false, "N/A", 0, "Data - Suppliment:-", 200, 0},
      {"Code39FullAscii", 0, 2, true, "NULL", 32, "Data - Suppliment:-", 200, 0},
      {"Code93", 1, -1, true, "NULL", 32, "Data - Suppliment:-", 210, 0},
      {"Interleaved", 2, 1, false, "N/A", 0, "Data - Suppliment:-", 220, 0},
      {"ClsiCodabar", 4, -1, false, "N/A", 0, "Data - Suppliment:-", 230, 15},
      {"Msi", 5, -1, false, "N/A", 0, "Data - Suppliment:-", 240, 16},
      {"Ean13", 6, -1, false, "N/A", 0, "Data - Suppliment:-", 250, 12},
      {"UpcE", 9, -1, false, "N/A", 0, "Data - Suppliment:-", 255, 7},
      {"Ean14", 10, -1, true, "0 - ZERO", 9, "Logistic Variant:-", 260, 12},
      {"Sscc", 11, -1, false, "3 - THREE", 1, "Logistic Variant:-", 270, 16},
      {"Code128Auto", 12, 0, true, "129 - FNC3", 7, "Data - Suppliment:-", 280, 0},
      {"Code128A", 12, 1, true, "NULL", 39, "Data - Suppliment:-", 280, 0},
      {"Code128C", 12, 3, true, "133 - CODE B", 3, "Data - Suppliment:-", 280, 0},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Load();
    bench.Choose(c.position, c.option);
    EXPECT_EQ(bench.Text(), "");
    EXPECT_EQ(bench.cmboExData.Enabled(), c.list_enabled);
    EXPECT_EQ(bench.cmboExData.Text(), c.list_text);
    EXPECT_EQ(bench.cmboExData.ListCount(), c.list_entries);
    EXPECT_EQ(bench.Label2.Caption(), c.label);
    EXPECT_EQ(bench.BcText.HelpContextID(), c.help_topic);
    EXPECT_EQ(bench.BcText.MaxLength(), c.max_length);
  }
}

TEST(MainWindow, CancelledSelectionChangesNothing) {
  const struct {
    const char* name;
    int position, option;  // the symbology in use
    const char* before;    // typed before the cancelled choice
    int cancelled_position, cancelled_option;
    int list_entries;
    const char* after;  // typed after it
    const char* data;   // readable data at the end
  } cases[] = {
      {"FullAsciiThenCode128A", 0, 2, "t:AB list:9", 12, 1, 32, "t:c", "AB[9 HT]c"},
      {"Code128BThenCode128C", 12, 2, "t:AB", 12, 3, 7, "home end t:x", "ABx"},
      {"Code128CThenCode128A", 12, 3, "t:12", 12, 1, 3, "home end t:34", "1234"},
      {"Code128AutoThenFullAscii", 12, 0, "t:12345", 0, 2, 3, "t:6", "123456"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Start(c.position, c.option);
    bench.Run(c.before);
    const std::string data = bench.Text();
    const Settings before = bench.settings;
    const int drawings = bench.Picture1.Clearings();
    bench.Choose(c.cancelled_position, c.cancelled_option, -1, /*cancel=*/true);
    EXPECT_EQ(bench.Text(), data);
    EXPECT_EQ(bench.cmboExData.ListCount(), c.list_entries);
    EXPECT_EQ(bench.Picture1.Clearings(), drawings);
    EXPECT_EQ(bench.settings.DLLNo, before.DLLNo);
    EXPECT_EQ(bench.settings.Symbology, before.Symbology);
    EXPECT_EQ(bench.settings.ExtendedSet, before.ExtendedSet);
    EXPECT_EQ(bench.settings.SubsetNo, before.SubsetNo);
    EXPECT_EQ(bench.settings.SubsetLetter, before.SubsetLetter);
    EXPECT_TRUE(bench.settings.SelCancelled);
    bench.Run(c.after);
    EXPECT_EQ(Readable(bench.Text()), Readable(Data(c.data)));
    EXPECT_TRUE(bench.MessageNumbers().empty());
  }
}

TEST(MainWindow, ConfirmedSelectionEndsAPendingShift) {
  Workbench bench;
  bench.Start("code128b");
  bench.Run("t:AB list:131");
  ASSERT_TRUE(bench.settings.ShiftFromB);
  bench.Choose(0);
  EXPECT_FALSE(bench.settings.ShiftFromA || bench.settings.ShiftFromB);
  bench.Run("t:XY click:1");
  EXPECT_EQ(bench.BcText.SelStart(), 1) << "a click is not pinned any more";
}

// Another program may hold a hot key first: the panel says so, within its
// width, and its tip says which; a key chosen later is taken when it is free.
TEST(MainWindow, HotKeyPanelTellsOfAKeyAnotherProgramHolds) {
  Workbench bench;
  bench.keys_held_elsewhere = {65};
  bench.Load();
  Label& panel = bench.TxtStatus[4];
  EXPECT_EQ(panel.Caption(), "Alt-A in use");
  EXPECT_LE(panel.Caption().size(), std::string("Hot Key:  Alt-A").size());
  EXPECT_NE(panel.ToolTip().find("Alt-A"), std::string::npos) << panel.ToolTip();
  EXPECT_NE(panel.ToolTip().find("another program"), std::string::npos) << panel.ToolTip();
  EXPECT_EQ(bench.mnuHkey.Caption(), "Hot &Key         Alt-A") << "the menu keeps its caption";

  bench.main->mnuHotKey_Click(1);
  EXPECT_EQ(panel.Caption(), "Hot Key:  Alt-B");
  EXPECT_EQ(panel.ToolTip(), "");

  bench.keys_held_elsewhere = {66};  // the other program let go of Alt-A and took Alt-B
  bench.main->mnuHotKey_Click(0);
  EXPECT_EQ(panel.Caption(), "Hot Key:  Alt-A");
  EXPECT_EQ(panel.ToolTip(), "");
  bench.main->mnuHotKey_Click(1);
  EXPECT_EQ(panel.Caption(), "Alt-B in use");
  EXPECT_TRUE(bench.mnuHotKey[1].Checked()) << "the choice stands; it works once the key is free";
  EXPECT_EQ(bench.keys_asked, (std::vector<int>{65, 66, 65, 66}));
}

TEST(MainWindow, CopyUnloadAndHelp) {
  Workbench bench;
  bench.Start("ean14");
  bench.Run("t:123456789012 ");
  bench.cmboExData.Choose(5);
  bench.main->mnuCopy_Click();
  EXPECT_EQ(bench.copies, std::vector<std::string>{"5123456789012"}) << "the digit first";
  bench.main->mnuHelp_Click();
  EXPECT_EQ(bench.keys_sent, std::vector<std::string>{"{F1}"});
  bench.main->mnuExit_Click();
  bench.main->Form_Unload();
  EXPECT_EQ(bench.metafile_releases, 1);
  EXPECT_EQ(bench.program_ends, 1);
}

}  // namespace
}  // namespace lintok::testing
