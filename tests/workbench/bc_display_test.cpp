// SPDX-License-Identifier: Apache-2.0
// The preview and the barcode box: what reaches the encoders, how the title
// and the bars are printed, and what the barcode box holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code_entry.h"
#include "core/memory/memory_picture_box.h"
#include "core/memory/memory_rich_text_box.h"
#include "core/print_centred.h"
#include "workbench_fixture.h"

namespace lintok::testing {
namespace {

TEST(PrintCentred, BarcodeShrinksToFitThePreview) {
  const double width = 6000;
  const struct {
    double times_wider;  // text width at 48 points over the width
    double points;
  } cases[] = {{.times_wider = 0.5, .points = 48}, {.times_wider = 1.0, .points = 48},
               {.times_wider = 1.2, .points = 36}, {.times_wider = 1.3, .points = 36},
               {.times_wider = 1.5, .points = 24}, {.times_wider = 1.9, .points = 24},
               {.times_wider = 2.0, .points = 18}};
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
      {.size_class = 2,
       .text_width = 99,
       .left = 0,
       .x = 0,
       .points = 14},  // wider than the box: no negative offset
      {.size_class = 2,
       .text_width = 95,
       .left = 0,
       .x = 2,
       .points = 14},  // offset 2.5 rounds to 2
      {.size_class = 2, .text_width = 93, .left = 0, .x = 4, .points = 14},  // 3.5 rounds to 4
      {.size_class = 2,
       .text_width = 94,
       .left = 10,
       .x = 13,
       .points = 14},  // 3 from the left argument on
      {.size_class = 1, .text_width = 90, .left = 0, .x = 5, .points = 84},  //
      {.size_class = 7,
       .text_width = 90,
       .left = 0,
       .x = 5,
       .points = 8},  // any other class keeps the size
      {.size_class = 2,
       .text_width = 200,
       .left = 0,
       .x = 0,
       .points = 14},  // a long title stays at 14 points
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
      {.readable = "AB", .data = "AB"},
      {.readable = "A[9 HT]B",
       .data = "A\x09"
               "B"},
      {.readable = "[0 NULL][131 SHIFT]x", .data = "\x80\x83x"},
      {.readable = "\x09HT", .data = "\x09HT"},  // no marker after it: nothing lost
      {.readable = "A\x8c"
                   "B",
       .data = "A\x8c"
               "B"},  // a marker alone is an ordinary character
      {.readable = "[135 FNC1]", .data = "\x87"},
      // A code character before the next code character's entry is stray:
      // it stays, and so does the text after it.
      {.readable = "\x01"
                   "AB[9 HT]C",
       .data = "\x01"
               "AB\x09"
               "C"},
      {.readable = "[131 SHIFT]\x84"
                   "12[135 FNC1]",
       .data = "\x83\x84"
               "12\x87"},
      {.readable = "\x01\x02[3 ETX]", .data = "\x01\x02\x03"},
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
      {.name = "Code39",
       .position = 0,
       .option = -1,
       .script = "t:ab-1",
       .library = 'A',
       .code = 1,
       .data = "AB-1"},
      {.name = "Code39FullAsciiLabelsRemoved",
       .position = 0,
       .option = 2,
       .script = "t:a list:9 t:b",
       .library = 'A',
       .code = 3,
       .data = "a\tb"},
      {.name = "Code93",
       .position = 1,
       .option = -1,
       .script = "t:x list:0",
       .library = 'A',
       .code = 8,
       .data = "x\x80"},
      {.name = "Ean14LogisticDigitFirst",
       .position = 10,
       .option = -1,
       .script = "t:123456789012",
       .library = 'B',
       .code = 5,
       .data = "0123456789012"},
      {.name = "Ean14ChosenDigit",
       .position = 10,
       .option = -1,
       .script = "t:123 list:7",
       .library = 'B',
       .code = 5,
       .data = "7123"},
      {.name = "SsccLogisticDigitNotSent",
       .position = 11,
       .option = -1,
       .script = "t:12345",
       .library = 'B',
       .code = 6,
       .data = "12345"},
      {.name = "Code128HtOnly",
       .position = 12,
       .option = 2,
       .script = "t:A list:131 list:9",
       .library = 'B',
       .code = 9,
       .data = "A\x83\x09"},
      {.name = "Ean13",
       .position = 6,
       .option = -1,
       .script = "t:590123412345",
       .library = 'B',
       .code = 1,
       .data = "590123412345"},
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
      {.name = "Ean13TitleKeepsItsSpaces",
       .position = 6,
       .script = "t:5901234123457",
       .title = "  EAN - 13",
       .preview_font = "EANUPCMB",
       .bars_top = 400,
       .bars_printed = true},
      {.name = "Msi",
       .position = 5,
       .script = "t:1234",
       .title = "MSI Plessey",
       .preview_font = "QXMSIM36",
       .bars_top = 500,
       .bars_printed = true},
      {.name = "Code128",
       .position = 12,
       .script = "t:Hello",
       .title = "Code 128 Auto Start",
       .preview_font = "QX128H36",
       .bars_top = 450,
       .bars_printed = true},
      {.name = "Ean14Empty",
       .position = 10,
       .script = "",
       .title = "EAN - 14 AI(01) Code 128",
       .preview_font = "QX128H36",
       .bars_top = 450,
       .bars_printed = false},
      {.name = "SsccEmpty",
       .position = 11,
       .script = "",
       .title = "UCC/EAN AI(00) SSCC",
       .preview_font = "QX128H36",
       .bars_top = 450,
       .bars_printed = false},
      {.name = "Sscc",
       .position = 11,
       .script = "t:1234",
       .title = "UCC/EAN AI(00) SSCC",
       .preview_font = "QX128H36",
       .bars_top = 450,
       .bars_printed = true},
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
