// The preview and the barcode box: what reaches the encoders, how the title
// and the bars are printed, and what the barcode box holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code_entry.h"
#include "memory/memory_picture_box.h"
#include "memory/memory_rich_text_box.h"
#include "print_centred.h"
#include "workbench_fixture.h"

namespace lintok::testing {
namespace {

TEST(PrintCentred, BarcodeShrinksToFitThePreview) {
  const double width = 6000;
  const struct {
    double times_wider;  // text width at 48 points over the width
    double points;
  } cases[] = {{0.5, 48}, {1.0, 48}, {1.2, 36}, {1.3, 36}, {1.5, 24}, {1.9, 24}, {2.0, 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.times_wider);
    MemoryPictureBox box;
    box.SetMeasure([&](std::string_view, double size, std::string_view) {
      return c.times_wider * width * size / 48;
    });
    PrintCentred(box, 0, 0, 450, width, "bars");
    ASSERT_EQ(box.Drawing().size(), 1u);
    EXPECT_EQ(box.Drawing()[0].size, c.points);
    EXPECT_EQ(box.Drawing()[0].y, 450);
  }
}

TEST(PrintCentred, OffsetIsRoundedHalfToEvenAndNeverNegative) {
  const struct {
    int size_class;
    double text_width;
    double left;
    double x;
    double points;
  } cases[] = {
      {2, 99, 0, 0, 14},    // wider than the box: no negative offset
      {2, 95, 0, 2, 14},    // offset 2.5 rounds to 2
      {2, 93, 0, 4, 14},    // 3.5 rounds to 4
      {2, 94, 10, 13, 14},  // 3 from the left argument on
      {1, 90, 0, 5, 84},    //
      {7, 90, 0, 5, 8},     // any other class keeps the size
      {2, 200, 0, 0, 14},   // a long title stays at 14 points
  };
  for (const auto& c : cases) {
    MemoryPictureBox box;
    box.SetMeasure([&](std::string_view, double, std::string_view) { return c.text_width; });
    PrintCentred(box, c.size_class, c.left, 70, 100, "x");
    EXPECT_EQ(box.Drawing()[0].x, c.x) << c.text_width;
    EXPECT_EQ(box.Drawing()[0].size, c.points) << c.text_width;
  }
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(-3.5), -4);
}

TEST(RemoveCodeLabels, KeepsCodeCharactersAndWhatWasTyped) {
  const struct {
    const char* readable;
    const char* data;
  } cases[] = {
      {"AB", "AB"},
      {"A[9 HT]B",
       "A\x09"
       "B"},
      {"[0 NULL][131 SHIFT]x", "\x80\x83x"},
      {"\x09HT", "\x09HT"},  // no marker after it: nothing lost
      {"A\x8c"
       "B",
       "A\x8c"
       "B"},  // a marker alone is an ordinary character
      {"[135 FNC1]", "\x87"},
      // A code character before the next code character's entry is stray:
      // it stays, and so does the text after it.
      {"\x01"
       "AB[9 HT]C",
       "\x01"
       "AB\x09"
       "C"},
      {"[131 SHIFT]\x84"
       "12[135 FNC1]",
       "\x83\x84"
       "12\x87"},
      {"\x01\x02[3 ETX]", "\x01\x02\x03"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Readable(RemoveCodeLabels(Data(c.readable), kCodeMark)), Readable(c.data))
        << c.readable;
}

// The last call that reached an encoder.
EncoderCall LastCall(const Workbench& bench) { return bench.encoders.calls.back(); }

TEST(BCDisplay, EncoderDataBySymbology) {
  const struct {
    const char* name;
    int position;
    int option;
    const char* script;
    char library;
    int code;
    std::string data;
  } cases[] = {
      {"Code39", 0, -1, "t:ab-1", 'A', 1, "AB-1"},
      {"Code39FullAsciiLabelsRemoved", 0, 2, "t:a list:9 t:b", 'A', 3, "a\tb"},
      {"Code93", 1, -1, "t:x list:0", 'A', 8, "x\x80"},
      {"Ean14LogisticDigitFirst", 10, -1, "t:123456789012", 'B', 5, "0123456789012"},
      {"Ean14ChosenDigit", 10, -1, "t:123 list:7", 'B', 5, "7123"},
      {"SsccLogisticDigitNotSent", 11, -1, "t:12345", 'B', 6, "12345"},
      {"Code128HtOnly", 12, 2, "t:A list:131 list:9", 'B', 9, "A\x83\x09"},
      {"Ean13", 6, -1, "t:590123412345", 'B', 1, "590123412345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Start(c.position, c.option);
    bench.Run(c.script);
    const EncoderCall call = LastCall(bench);
    EXPECT_EQ(call.library, c.library);
    EXPECT_FALSE(call.text);
    EXPECT_EQ(call.code, c.code);
    EXPECT_EQ(Readable(call.data), Readable(c.data));
    const std::string bars = c.library == 'A' ? BuiltEncoders().TTFBarA(c.code, c.data)
                                              : BuiltEncoders().TTFBarB(c.code, c.data);
    EXPECT_EQ(bench.Bars(), bars);
  }
}

TEST(BCDisplay, PreviewPrintsTitleAndBars) {
  const struct {
    const char* name;
    int position;
    const char* script;
    const char* title;
    const char* preview_font;
    double bars_top;
    bool bars_printed;
  } cases[] = {
      {"Ean13TitleKeepsItsSpaces", 6, "t:5901234123457", "  EAN - 13", "EANUPCMB", 400, true},
      {"Msi", 5, "t:1234", "MSI Plessey", "QXMSIM36", 500, true},
      {"Code128", 12, "t:Hello", "Code 128 Auto Start", "QX128H36", 450, true},
      {"Ean14Empty", 10, "", "EAN - 14 AI(01) Code 128", "QX128H36", 450, false},
      {"SsccEmpty", 11, "", "UCC/EAN AI(00) SSCC", "QX128H36", 450, false},
      {"Sscc", 11, "t:1234", "UCC/EAN AI(00) SSCC", "QX128H36", 450, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workbench bench;
    bench.Start(c.position);
    bench.Run(c.script);
    const auto& drawing = bench.Picture1.Drawing();
    ASSERT_GE(drawing.size(), 1u);
    EXPECT_EQ(drawing[0].text, c.title);
    EXPECT_EQ(drawing[0].font, "Arial");
    EXPECT_EQ(bench.main->SymbologyName, c.title);
    ASSERT_EQ(drawing.size(), c.bars_printed ? 2u : 1u);
    if (c.bars_printed) {
      EXPECT_EQ(drawing[1].font, c.preview_font);
      EXPECT_EQ(drawing[1].y, c.bars_top);
      EXPECT_EQ(drawing[1].text, bench.Bars());
    }
  }
}

TEST(BCDisplay, EmptyEanFourteenStillLoadsTheBarcodeBox) {
  Workbench bench;
  bench.Start("ean14");
  EXPECT_EQ(bench.Bars(), BuiltEncoders().TTFBarB(5, "0"));
  EXPECT_FALSE(bench.Bars().empty());
}

TEST(BCDisplay, BarcodeBoxHoldsTheFontStringInTheChosenFontAllSelected) {
  Workbench bench;
  bench.Start("code128b");
  bench.Run("t:Az~");
  const std::string bars = bench.Bars();
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(static_cast<unsigned char>(bars[0]), 162) << "start B";
  EXPECT_EQ(bench.RichBar.SelStart(), 0);
  EXPECT_EQ(bench.RichBar.SelLength(), static_cast<int>(bars.size()));
  for (int i = 0; i < static_cast<int>(bars.size()); ++i)
    EXPECT_EQ(bench.RichBar.FormatAt(i), (MemoryRichTextBox::Format{"QX128H36", 36}));
  const std::string rtf = bench.RichBar.TextRTF();
  EXPECT_NE(rtf.find("QX128H36"), std::string::npos);
  EXPECT_NE(rtf.find("\\fs72"), std::string::npos);
  EXPECT_EQ(bench.settings.BarLength, static_cast<int>(bars.size()));
}

TEST(BCDisplay, EmptyDataClearsTheBarcodeBox) {
  Workbench bench;
  bench.Start(0);
  EXPECT_EQ(bench.Bars(), "");
  EXPECT_EQ(bench.RichBar.TextRTF().find("\\'"), std::string::npos);
}

TEST(BCDisplay, RowThatIsNoSymbologyKeepsTheTitleAndCallsNoEncoder) {
  Workbench bench;
  bench.Load();
  bench.settings.DLLNo = 0;
  bench.settings.Symbology = 12;
  const std::size_t calls = bench.encoders.calls.size();
  bench.main->BCDisplay();
  EXPECT_EQ(bench.encoders.calls.size(), calls);
  EXPECT_EQ(bench.main->SymbologyName, "Code 3 of 9 Standard");
  EXPECT_EQ(bench.Bars(), "");
}

TEST(BCDisplay, MaximumLengthStaysUntilTheSymbologyCommandLiftsIt) {
  Workbench bench;
  bench.Start("clsi-codabar");
  EXPECT_EQ(bench.BcText.MaxLength(), 15);
  bench.settings.Symbology = 1;  // another row, set without the command
  bench.main->BCDisplay();
  EXPECT_EQ(bench.BcText.MaxLength(), 15);
  bench.Choose(0);
  EXPECT_EQ(bench.BcText.MaxLength(), 0);
}

TEST(MemoryRichTextBox, DocumentsReadBackWithTheirFontsAndBytes) {
  MemoryRichTextBox box;
  box.SetSelFontName("QX128H36");
  box.SetSelFontSize(24);
  const std::string bytes = std::string("\xa2{\\}A\x01\xff", 7);
  box.SetText(bytes);
  EXPECT_EQ(box.FormatAt(0), (MemoryRichTextBox::Format{"QX128H36", 24}))
      << "text takes the font set before it";
  box.SetSelStart(0);
  box.SetSelLength(99);
  const std::string rtf = box.SelRTF();
  MemoryRichTextBox copy;
  copy.SetTextRTF(rtf);
  EXPECT_EQ(copy.Text(), bytes);
  EXPECT_EQ(copy.FormatAt(6), (MemoryRichTextBox::Format{"QX128H36", 24}));
  copy.SetTextRTF(
      "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset0 EANUPCMB;}}\\pard\\f0\\fs200 "
      "a\\'80b\\par\n}");
  EXPECT_EQ(copy.Text(),
            "a\x80"
            "b");
  EXPECT_EQ(copy.FormatAt(1), (MemoryRichTextBox::Format{"EANUPCMB", 100}));
  copy.SetTextRTF("{\\rtf1 \\'zz\\");  // cut short: whatever it holds, no fault
  EXPECT_EQ(copy.Text(), "");
}

}  // namespace
}  // namespace lintok::testing
