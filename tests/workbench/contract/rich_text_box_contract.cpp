// SPDX-License-Identifier: Apache-2.0
#include "rich_text_box_contract.h"

#include <ostream>
#include <vector>

namespace lintok::testing {

std::string RichTextBoxUnderTestName(const ::testing::TestParamInfo<RichTextBoxUnderTest>& info) {
  return info.param.name;
}

void PrintTo(const RichTextBoxUnderTest& under_test, std::ostream* out) { *out << under_test.name; }

void LoadLikeTheDisplay(RichTextBox& box, const std::string& font, double points,
                        const std::string& bars) {
  box.SetSelFontName(font);
  box.SetSelFontSize(points);
  box.SetText(bars);
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(bars.size()));
  box.SetTextRTF(box.SelRTF());
}

namespace {

// The hot key's sequence: the text, a repaint, the selection's size, all of
// it selected, and the rich text written again from the selection's.
void HotKey(RichTextBox& box, double points, const std::string& bars) {
  box.SetText(bars);
  box.Refresh();
  box.SetSelFontSize(points);
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(bars.size()));
  box.SetTextRTF(box.SelRTF());
}

std::string EveryByte() {
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

// Every character of `driver`'s box in `font` at `points`.
void ExpectFont(RichTextBoxDriver& driver, int length, const std::string& font, double points) {
  for (int i = 0; i < length; ++i) {
    ASSERT_EQ(driver.FontNameAt(i), font) << "character " << i;
    ASSERT_EQ(driver.FontSizeAt(i), points) << "character " << i;
  }
}

TEST_P(RichTextBoxContract, DisplayLeavesTheFontStringWhollySelectedInTheChosenFont) {
  for (const std::string& bars : {std::string("\xa2Hello\xae"
                                              "1234|\xa4"),
                                  EveryByte()}) {
    const int length = static_cast<int>(bars.size());
    LoadLikeTheDisplay(Box(), "QX128H36", 24, bars);
    EXPECT_EQ(Box().Text(), bars) << "every byte stays the same character";
    EXPECT_EQ(Driver().SelStart(), 0);
    EXPECT_EQ(Driver().SelLength(), length) << "all of it selected";
    ExpectFont(Driver(), length, "QX128H36", 24);
    // The rich text is a document of that text in that font and size.
    const std::unique_ptr<RichTextBoxDriver> copy = Another();
    copy->Box().SetTextRTF(Box().TextRTF());
    EXPECT_EQ(copy->Box().Text(), bars);
    ExpectFont(*copy, length, "QX128H36", 24);
  }
}

TEST_P(RichTextBoxContract, AnEmptyFontStringLeavesTheBoxEmpty) {
  LoadLikeTheDisplay(Box(), "QX128H36", 36,
                     "\xa2"
                     "AB\xa4");
  LoadLikeTheDisplay(Box(), "EANUPCMB", 105, "");
  EXPECT_EQ(Box().Text(), "");
  EXPECT_EQ(Driver().SelLength(), 0);
  const std::unique_ptr<RichTextBoxDriver> copy = Another();
  copy->Box().SetText("<BARCODE>");
  copy->Box().SetTextRTF(Box().TextRTF());
  EXPECT_EQ(copy->Box().Text(), "") << "a document without characters";
}

TEST_P(RichTextBoxContract, TextSetAfterAFontChangeTakesThatFont) {
  Box().SetFont("QX39MD36", 36);
  Box().SetText("<BARCODE>");
  Box().SetSelFontName("QX93LD36");
  Box().SetSelFontSize(18);
  Box().SetText("*X*");
  ExpectFont(Driver(), 3, "QX93LD36", 18);
}

TEST_P(RichTextBoxContract, TheSelectionsFontChangesTheSelectionOnly) {
  Box().SetFont("QX39MD36", 36);
  Box().SetText("ABCD");
  Box().SetSelStart(1);
  Box().SetSelLength(2);
  Box().SetSelFontSize(20);
  Box().SetSelFontName("QX39LD36");
  EXPECT_EQ(Driver().FontSizeAt(0), 36);
  EXPECT_EQ(Driver().FontNameAt(1), "QX39LD36");
  EXPECT_EQ(Driver().FontSizeAt(2), 20);
  EXPECT_EQ(Driver().FontNameAt(3), "QX39MD36");
  Box().SetFont("QXCBMD36", 48);
  ExpectFont(Driver(), 4, "QXCBMD36", 48);
}

TEST_P(RichTextBoxContract, TheSelectionStaysInsideTheText) {
  Box().SetText("ABCDEF");
  Box().SetSelStart(99);
  EXPECT_EQ(Driver().SelStart(), 6);
  EXPECT_EQ(Driver().SelLength(), 0);
  Box().SetSelStart(-3);
  EXPECT_EQ(Driver().SelStart(), 0);
  Box().SetSelStart(2);
  Box().SetSelLength(99);
  EXPECT_EQ(Driver().SelStart(), 2);
  EXPECT_EQ(Driver().SelLength(), 4);
  Box().SetSelStart(1);
  EXPECT_EQ(Driver().SelLength(), 0) << "a new start selects nothing";
  Box().SetText("XY");
  EXPECT_EQ(Driver().SelStart(), 0) << "new text starts without a selection";
  EXPECT_EQ(Driver().SelLength(), 0);
}

TEST_P(RichTextBoxContract, ReplacedRichTextKeepsTheSelection) {
  const std::unique_ptr<RichTextBoxDriver> other = Another();
  other->Box().SetText("1234567");
  const std::string longer = other->Box().TextRTF();
  other->Box().SetText("12");
  const std::string shorter = other->Box().TextRTF();

  Box().SetText("ABCDEF");
  Box().SetSelStart(2);
  Box().SetSelLength(3);
  Box().SetTextRTF(longer);
  EXPECT_EQ(Box().Text(), "1234567");
  EXPECT_EQ(Driver().SelStart(), 2);
  EXPECT_EQ(Driver().SelLength(), 3);
  Box().SetTextRTF(shorter);  // and no further than the new text
  EXPECT_EQ(Driver().SelStart(), 2);
  EXPECT_EQ(Driver().SelLength(), 0);
}

TEST_P(RichTextBoxContract, HotKeyKeepsTheDisplayedFont) {
  LoadLikeTheDisplay(Box(), "QX128M36", 24,
                     "\xa2"
                     "AB\xa4");
  const std::string bars =
      "\xa1"
      "CODE\xa5";
  HotKey(Box(), 24, bars);
  EXPECT_EQ(Box().Text(), bars);
  EXPECT_EQ(Driver().SelStart(), 0);
  EXPECT_EQ(Driver().SelLength(), static_cast<int>(bars.size()));
  ExpectFont(Driver(), static_cast<int>(bars.size()), "QX128M36", 24);
}

}  // namespace
}  // namespace lintok::testing
