// SPDX-License-Identifier: Apache-2.0
// The lists, the barcode box, the menu items and the help window's topics:
// what the workbench's handlers rely on of each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "contract/rich_text_box_contract.h"
#include "qt/byte_text.h"
#include "qt/help_window.h"
#include "qt/menu_key_sender.h"
#include "qt/qt_combo_box.h"
#include "qt/qt_menu_item.h"
#include "qt/qt_rich_text_box.h"
#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"
#include "widget_events.h"

namespace lintok::testing {
namespace {

class Clicks final : public ComboBoxEvents {
 public:
  explicit Clicks(ComboBox& list) : list_(list) {}
  void Click() override { seen.push_back(list_.Text()); }
  void KeyDown(int& key_code, int /*shift*/) override { key_code = 0; }
  void KeyPress(int& key_ascii) override { key_ascii = 0; }
  std::vector<std::string> seen;

 private:
  ComboBox& list_;
};

TEST(QtComboBox, ClickComesFromChoicesOnly) {
  QtComboBox list;
  Clicks clicks(list);
  list.SetEvents(&clicks);
  list.AddItem("129 - FNC3");
  list.AddItem("131 - SHIFT");
  list.SetText("N/A");
  EXPECT_EQ(list.Text(), "N/A") << "a text that is no entry";
  EXPECT_EQ(list.ListIndex(), -1);
  list.SetListIndex(1);
  EXPECT_EQ(clicks.seen, (std::vector<std::string>{"131 - SHIFT"}));
  emit list.activated(0);  // the user's choice in the opened list
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(clicks.seen.back(), "129 - FNC3");
  list.SetListIndex(5);
  EXPECT_EQ(list.ListIndex(), -1);
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(clicks.seen.size(), 2u) << "adding, setting the text and clearing raise nothing";
}

TEST(QtComboBox, DiscardedKeysDoNotChangeTheChoice) {
  QtComboBox list;
  Clicks clicks(list);
  list.SetEvents(&clicks);
  for (const char* entry : {"Code 3 of 9", "Codabar", "Code 128"}) list.AddItem(entry);
  list.SetListIndex(0);
  SendKey(list, Qt::Key_Down, {}, {});
  SendKey(list, Qt::Key_C, {}, QStringLiteral("c"));
  SendKey(list, Qt::Key_End, {}, {});
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(list.currentIndex(), 0);
  EXPECT_EQ(clicks.seen.size(), 1u);
}

TEST(QtRichTextBox, HoldsTheFontStringInTheChosenFontAndSize) {
  std::string every_byte;
  for (int b = 1; b < 256; ++b)
    if (b != '\n') every_byte += static_cast<char>(b);
  QtRichTextBox box;
  for (const std::string& bars : {std::string("\xa2Hello\xae"
                                              "1234|\xa4"),
                                  every_byte}) {
    LoadLikeTheDisplay(box, "QX128H36", 36, bars);
    EXPECT_EQ(box.Text(), bars);
    EXPECT_EQ(box.TextRTF(), RtfDocument("QX128H36", 36, bars));
    EXPECT_EQ(box.FontNameAt(0), "QX128H36");
    EXPECT_EQ(box.FontSizeAt(static_cast<int>(bars.size()) - 1), 36);
  }
  LoadLikeTheDisplay(box, "EANUPCMB", 105, "");
  EXPECT_EQ(ReadRtf(box.TextRTF()), std::vector<RtfRun>{});
  EXPECT_EQ(box.TextRTF(), RtfDocument("EANUPCMB", 105, ""));
}

TEST(QtRichTextBox, TextSetAfterAFontChangeTakesThatFont) {
  QtRichTextBox box;
  box.SetFont("QX39MD36", 36);
  box.SetText("<BARCODE>");
  box.SetSelFontName("QX93LD36");
  box.SetSelFontSize(18);
  box.SetText("*X*");
  EXPECT_EQ(box.FontNameAt(1), "QX93LD36");
  EXPECT_EQ(box.FontSizeAt(1), 18);
  box.SetSelStart(1);
  box.SetSelLength(99);
  EXPECT_EQ(box.SelStart(), 1);
  EXPECT_EQ(box.SelLength(), 2);
}

TEST(QtMenuItem, ChoosingTheCommandLeavesTheCheckMarkToItsHandler) {
  QAction action(QStringLiteral("&H.R.C.          Disabled"));
  action.setCheckable(true);
  QtMenuItem item(action);
  EXPECT_EQ(item.Caption(), "&H.R.C.          Disabled");
  int runs = 0;
  item.OnClick([&] {
    ++runs;
    EXPECT_FALSE(item.Checked());
    EXPECT_FALSE(action.isChecked()) << "the handler sees the mark as it was";
  });
  action.trigger();
  EXPECT_EQ(runs, 1);
  item.SetChecked(true);
  item.SetCaption("&H.R.C.          Enabled");
  EXPECT_EQ(action.text(), QStringLiteral("&H.R.C.          Enabled"));
  EXPECT_TRUE(action.isChecked());
}

TEST(MenuKeySender, OpensTheSubmenuOfTheMnemonics) {
  QMenuBar bar;
  QMenu* file = bar.addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Copy"));
  QMenu* preferences = file->addMenu(QStringLiteral("&Preferences"));
  QMenu* format = preferences->addMenu(QStringLiteral("&Format          Font Image"));
  format->addAction(QStringLiteral("&Font Image"));
  QMenu* hot_key = preferences->addMenu(QStringLiteral("Hot &Key         Alt-A"));
  hot_key->addAction(QStringLiteral("Alt-&A"));
  ShowActive(bar);
  int helps = 0;
  MenuKeySender keys(bar, [&] { ++helps; });
  keys.SendKeys("%(FPK)", false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return hot_key->isVisible(); }));
  EXPECT_FALSE(format->isVisible());
  file->close();
  keys.SendKeys("{F1}", true);
  EXPECT_EQ(helps, 1);
  keys.SendKeys("{F1}", false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return helps == 2; }));
}

TEST(HelpWindow, TopicTitlesFollowTheirAnchors) {
  const QString html = QStringLiteral(
      "<a name=\"0\"></a><h1>LINTOK Help</h1><p>x</p>"
      "<a name=\"280\"></a>\n<h2>Code <i>128</i></h2><a name=\"25\"></a><h3>Font Image</h3>");
  EXPECT_EQ(HelpTopicTitle(html, QStringLiteral("280")), QStringLiteral("Code 128"));
  EXPECT_EQ(HelpTopicTitle(html, QStringLiteral("25")), QStringLiteral("Font Image"));
  EXPECT_EQ(HelpTopicTitle(html, QStringLiteral("28")), QString());
  EXPECT_EQ(HelpTopicTitle(html, QStringLiteral("999")), QString());
}

}  // namespace
}  // namespace lintok::testing
