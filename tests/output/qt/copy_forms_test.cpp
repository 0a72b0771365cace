// SPDX-License-Identifier: Apache-2.0
// Copies made by the real canvas and clipboard writer, with the real
// encoders and the build's fonts, read back as barcodes: the bitmap
// directly, the metafile forms as programs outside the project draw them
// (rsvg-convert for SVG; LibreOffice, when installed, for WMF and EMF).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <random>

#include "barcode_image.h"
#include "copy/clipboard_output.h"
#include "core/catalogue.h"
#include "core/encoder_loader.h"
#include "core/memory/memory_menu_item.h"
#include "core/memory/memory_rich_text_box.h"
#include "rtf/rtf_writer.h"
#include "scripted_printer.h"

namespace lintok {
namespace {

using testing::ScriptedPrinter;

struct Symbol {
  const char* name;
  int dll, symbology;
  const char* font;
  int size;
  std::string data;
  std::string reads;  // what a reader makes of the barcode
};

const std::vector<Symbol>& Symbols() {
  static const std::vector<Symbol> symbols{
      {"Code39", 0, 1, "QX39MD36", 36, "CODE 39", "CODE 39"},
      {"Code39Mod43", 0, 2, "QX39HD36", 36, "LINTOK", "LINTOK6"},
      {"Interleaved25", 0, 5, "QX25MD36", 36, "123456", "123456"},
      {"Code93", 0, 8, "QX93MD36", 36, "Copy 93", "Copy 93"},
      {"Code128", 1, 7, "QX128M36", 36, "Hello 128", "Hello 128"},
      {"Code128C", 1, 10, "QX128H36", 36, "12345678", "12345678"},
      {"Ean13", 1, 1, "EANUPCMB", 200, "590123412345", "5901234123457"},
      {"Ean14", 1, 5, "QX128M36", 36, "0123456789012", "0101234567890128"},
  };
  return symbols;
}

class CopyForms : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(encoders_.Loaded()) << encoders_.Error();
    output_ =
        MakeClipboardOutput({settings_,
                             {timg_, bmp_, meta_, hrc_, loc_, chk_, {&alt_a_, &alt_b_, &alt_c_}},
                             rich_bar_,
                             encoders_,
                             &metrics_});
  }
  void Choose(const Symbol& s, MemoryMenuItem& format) {
    settings_.DLLNo = s.dll;
    settings_.Symbology = s.symbology;
    settings_.BarFontName = s.font;
    settings_.BarFontSize = s.size;
    for (MemoryMenuItem* item : {&timg_, &bmp_, &meta_}) item->SetChecked(item == &format);
  }
  // The clipboard's content in `format`.
  static QByteArray Clipboard(const QString& format) {
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    return content == nullptr ? QByteArray() : content->data(format);
  }
  QString Save(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  static inline LoadedEncoders encoders_{LINTOK_LIBRARY_DIR};
  Settings settings_;
  MemoryMenuItem timg_, bmp_, meta_, hrc_, loc_, chk_, alt_a_, alt_b_, alt_c_;
  MemoryRichTextBox rich_bar_;
  ScriptedPrinter printer_;
  GetPrinterMetricsFrom metrics_{printer_};
  std::unique_ptr<ClipboardOutput> output_;
  QTemporaryDir dir_;
};

TEST_F(CopyForms, BitMapReadsAsTheData) {
  for (const Symbol& s : Symbols()) {
    Choose(s, bmp_);
    hrc_.SetChecked(true);
    output_->ClipCopy(s.data);
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->hasImage()) << s.name;
    EXPECT_FALSE(content->hasText()) << s.name;
    const QImage image = qvariant_cast<QImage>(content->imageData());
    EXPECT_EQ(image, output_->PicCopy().Image()) << s.name;
    EXPECT_EQ(testing::ReadBarcode(image), s.reads) << s.name;
  }
}

// Data of the kind each variant takes, drawn from `random`; and the part of
// it that any reading holds (Codabar's start and stop letters aside).
std::pair<std::string, std::string> RandomData(const SymbologyRow& row, std::mt19937& random) {
  auto pick = [&](std::string_view from, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
      out += from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    return out;
  };
  constexpr std::string_view kDigits = "0123456789",
                             kCode39 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-. ";
  if (row.DLLNo == 0) {
    switch (row.Symbology) {
      case 5:
      case 6:
      case 7: {
        const std::string digits = pick(kDigits, 8);
        return {digits, digits};
      }
      case 9:
      case 10: {
        const std::string digits = pick(kDigits, 8);
        return {"A" + digits + "B", digits};
      }
      case 11: {
        const std::string digits = pick(kDigits, 8);
        return {digits, digits};
      }
      default: {  // the Code 39 variants and Code 93: letters both readers read alike
        const std::string text = "X" + pick(kCode39, 8) + "X";
        return {text, text};
      }
    }
  }
  static constexpr int kLengths[] = {0, 12, 7, 11, 6, 13, 17};
  if (row.Symbology <= 6) {
    const std::string digits =
        (row.Symbology == 4 ? "0" : "") + pick(kDigits, kLengths[row.Symbology]);
    // EAN-14 is read behind its AI and logistic digit, SSCC behind its AI and
    // extension digit with its first 16 digits.
    if (row.Symbology == 5) return {digits, digits.substr(1)};
    if (row.Symbology == 6) return {digits, digits.substr(0, 16)};
    return {digits, digits};
  }
  if (row.Symbology == 10) {
    const std::string digits = pick(kDigits, 12);
    return {digits, digits};
  }
  const std::string text =
      pick("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 10);
  return {text, text};
}

// What zbarimg reads in the picture at `path`; empty when it reads nothing.
std::string ZbarReads(const QString& zbarimg, const QString& path) {
  QProcess process;
  process.start(zbarimg, {"--raw", "-q", path});
  if (!process.waitForFinished(30000)) process.kill();
  return process.readAllStandardOutput().trimmed().toStdString();
}

// The Bit Map copy of every variant in its own font at the workbench's size
// (100 % for EAN/UPC, where a screen pixel is 0.8 of a module): two readers
// read the data from it. ZXing does not read MSI Plessey, nor ZBar; its
// bitmaps are checked by the readers of lintok-encode --verify.
TEST_F(CopyForms, BitMapOfEveryVariantReadsInTwoReaders) {
  const QString zbarimg = testing::Find("zbarimg");
  std::mt19937 random(21);
  for (const SymbologyRow& row : Catalogue()) {
    if (row.DLLNo == 0 && row.Symbology == 11) continue;
    for (int sample = 0; sample < 3; ++sample) {
      const auto [data, held] = RandomData(row, random);
      const std::string font(row.PreviewFont);
      const int size = FontPointSize(font) > 0 ? FontPointSize(font) : 100;
      Choose({row.ShortName.data(), row.DLLNo, row.Symbology, font.c_str(), size, data, ""}, bmp_);
      output_->ClipCopy(data);
      const QImage image = output_->PicCopy().Image();
      const std::string what = std::string(row.ShortName) + " " + data;
      const std::optional<std::string> zxing = testing::ReadBarcode(image);
      ASSERT_TRUE(zxing.has_value()) << what;
      EXPECT_NE(zxing->find(held), std::string::npos) << what << " read " << *zxing;
      if (zbarimg.isEmpty()) continue;
      const QString path = dir_.filePath("bitmap.png");
      ASSERT_TRUE(image.save(path));
      const std::string zbar = ZbarReads(zbarimg, path);
      if (row.DLLNo == 1 && row.Symbology == 4) {  // ZBar gives UPC-E as the EAN-13 it stands for
        EXPECT_EQ(zbar.size(), 13u) << what << " zbar read " << zbar;
        EXPECT_EQ(zbar.substr(zbar.size() - 1), zxing->substr(zxing->size() - 1)) << what;
      } else {
        EXPECT_NE(zbar.find(held), std::string::npos) << what << " zbar read " << zbar;
      }
    }
  }
}

TEST_F(CopyForms, FontImageIsRichTextOnly) {
  Choose(Symbols()[0], timg_);
  rich_bar_.SetText("*CODE*");
  output_->ClipCopy("CODE");
  const QMimeData* content = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(content, nullptr);
  QStringList formats = content->formats();
  formats.sort();
  EXPECT_EQ(formats, (QStringList{"application/rtf", "text/richtext", "text/rtf"}));
  EXPECT_EQ(Clipboard("text/rtf").toStdString(), rich_bar_.TextRTF());
}

struct Layout {
  const char* name;
  bool hrc, below;
  std::optional<PrinterDevice> printer;
};

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts{
      {"no line, no printer", false, true, std::nullopt},
      {"line below, 600 dpi A4", true, true, PrinterDevice{600, 600, 4960, 7016}},
      {"line above, 360 dpi", true, false, PrinterDevice{360, 360, 2976, 4209}},
  };
  return layouts;
}

TEST_F(CopyForms, MetafileOffersItsThreeFormsOnly) {
  Choose(Symbols()[0], meta_);
  output_->ClipCopy("CODE 39");
  QStringList formats = QGuiApplication::clipboard()->mimeData()->formats();
  formats.sort();
  EXPECT_EQ(formats, (QStringList{"image/svg+xml", "image/x-emf", "image/x-wmf"}));
  EXPECT_TRUE(Clipboard("image/x-wmf").startsWith("\xd7\xcd\xc6\x9a"));  // placeable
  EXPECT_EQ(Clipboard("image/x-emf").mid(40, 4), QByteArray(" EMF"));
}

TEST_F(CopyForms, MetafileOnTheCanvasReadsAsTheData) {
  for (const Symbol& s : Symbols()) {
    Choose(s, meta_);
    hrc_.SetChecked(true);
    output_->ClipCopy(s.data);
    EXPECT_EQ(testing::ReadBarcode(output_->PicCopy().Image()), s.reads) << s.name;
  }
}

// The image the canvas keeps of a Metafile copy, as a Bit Map copy's: every
// module the same whole number of pixels (two at least, an even number in the
// linear fonts), sharp bar edges, the resolution that keeps the picture's
// size; and it reads, in both readers. The printers' resolutions give a module
// of 6.25 and 7.5 recorded units, which no image one pixel a unit draws whole.
TEST_F(CopyForms, MetafileCanvasImageIsOnWholePixelsAndReads) {
  const QString zbarimg = testing::Find("zbarimg");
  const Symbol codabar{"Codabar", 0, 9, "QXCBMD36", 36, "A40156B", "40156"};
  for (const int printer_dpi : {600, 360}) {
    printer_.answer = PrinterDevice{printer_dpi, printer_dpi, 4960, 7016};
    const int res = printer_dpi == 600 ? 300 : 360;
    for (const Symbol& s : {Symbols()[7], codabar}) {
      const std::string what = std::string(s.name) + " at " + std::to_string(printer_dpi);
      Choose(s, meta_);
      hrc_.SetChecked(true);
      loc_.SetChecked(true);
      output_->ClipCopy(s.data);
      const QImage image = output_->PicCopy().Image();
      ASSERT_FALSE(image.isNull()) << what;
      EXPECT_EQ(image.dotsPerMeterX(), image.dotsPerMeterY()) << what;
      const double dpi = image.dotsPerMeterX() * 0.0254;
      // The bar font's em as recorded, a module 1/24 of it.
      const double em_inches = std::nearbyint(res * s.size / 72.0) / res;
      const double module = em_inches / 24 * dpi;
      const int pixels = static_cast<int>(std::lround(module));
      EXPECT_NEAR(module, pixels, 0.01) << what;
      EXPECT_GE(pixels, 2) << what;
      EXPECT_EQ(pixels % 2, 0) << what;
      // Printed, as wide as the WMF's placeable header declares the copy, and
      // the canvas's 5 twips more.
      const QByteArray wmf = Clipboard("image/x-wmf");
      ASSERT_GE(wmf.size(), 22) << what;
      const auto word = [&](int at) {
        return static_cast<qint16>(static_cast<quint8>(wmf[at]) | static_cast<quint8>(wmf[at + 1])
                                                                      << 8);
      };
      const double declared = (word(10) - word(6)) / static_cast<double>(word(14));
      EXPECT_NEAR(image.width() / dpi, declared + 5.0 / 1440, 1.0 / dpi) << what;
      for (const int y : {image.height() / 4, image.height() / 3}) {  // through the bars
        const testing::Runs runs = testing::MiddleRuns(image, y);
        ASSERT_GT(runs.lengths.size(), 10u) << what << " row " << y;
        EXPECT_FALSE(runs.grey) << what << " row " << y;
        for (int length : runs.lengths)
          EXPECT_EQ(length % (pixels / 2), 0) << what << " row " << y << " run " << length;
      }
      const std::optional<std::string> zxing = testing::ReadBarcode(image);
      EXPECT_NE(zxing.value_or("").find(s.reads), std::string::npos) << what;
      if (zbarimg.isEmpty()) continue;
      const QString path = dir_.filePath("canvas.png");
      ASSERT_TRUE(image.save(path));
      EXPECT_NE(ZbarReads(zbarimg, path).find(s.reads), std::string::npos) << what;
    }
  }
}

TEST_F(CopyForms, SvgDrawnByRsvgReadsAsTheData) {
  const QString rsvg = testing::Find("rsvg-convert");
  if (rsvg.isEmpty()) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  for (const Layout& layout : Layouts()) {
    printer_.answer = layout.printer;
    for (const Symbol& s : Symbols()) {
      Choose(s, meta_);
      hrc_.SetChecked(layout.hrc);
      loc_.SetChecked(layout.below);
      output_->ClipCopy(s.data);
      const QByteArray svg = Clipboard("image/svg+xml");
      const int texts = static_cast<int>(svg.count("<g "));  // one group a text
      const bool line = layout.hrc && !(s.dll == 1 && s.symbology <= 4);
      EXPECT_EQ(texts, line ? 2 : 1) << s.name << ", " << layout.name;
      const QString in = Save("copy.svg", svg);
      const QString out = dir_.filePath("copy.png");
      QFile::remove(out);
      ASSERT_TRUE(testing::Run(rsvg, {"-d", "300", "-p", "300", "-b", "white", "-o", out, in}, 60));
      EXPECT_EQ(testing::ReadBarcode(QImage(out)), s.reads) << s.name << ", " << layout.name;
    }
  }
}

// LibreOffice draws the Windows Metafile and the Enhanced Metafile into a PDF;
// pdftoppm turns that into an image. EAN-14 holds FNC1, whose byte 173 is the
// soft hyphen when read as text.
TEST_F(CopyForms, WmfAndEmfDrawnByLibreOfficeReadAsTheData) {
  const QString office = testing::Find("soffice");
  const QString pdftoppm = testing::Find("pdftoppm");
  if (office.isEmpty() || pdftoppm.isEmpty())
    GTEST_SKIP() << "LibreOffice Draw or pdftoppm is not installed";
  const QString profile = QUrl::fromLocalFile(dir_.filePath("profile")).toString();
  printer_.answer = PrinterDevice{600, 600, 4960, 7016};
  for (const Symbol& s : {Symbols()[0], Symbols()[4], Symbols()[6], Symbols()[7]}) {
    Choose(s, meta_);
    hrc_.SetChecked(true);
    loc_.SetChecked(true);
    output_->ClipCopy(s.data);
    for (const char* form : {"wmf", "emf"}) {
      const QString name = QStringLiteral("copy.") + form;
      Save(name, Clipboard(QStringLiteral("image/x-") + form));
      const QString pdf = dir_.filePath("copy.pdf");
      QFile::remove(pdf);
      // Through the script that gives LibreOffice its own Python.
      ASSERT_TRUE(
          testing::Run(QStringLiteral(LINTOK_OFFICE_RUN),
                       {office, "-env:UserInstallation=" + profile, "--headless", "--convert-to",
                        "pdf", "--outdir", dir_.path(), dir_.filePath(name)},
                       180))
          << form;
      ASSERT_TRUE(testing::Run(
          pdftoppm, {"-r", "300", "-png", "-singlefile", pdf, dir_.filePath("page")}, 60));
      EXPECT_EQ(testing::ReadBarcode(QImage(dir_.filePath("page.png"))), s.reads)
          << s.name << " " << form;
    }
  }
}

TEST_F(CopyForms, OcrBFaceFoundThroughTheAlias) {
  if (!QFile::exists("/usr/share/fonts/opentype/ocr-b/OCRB.otf"))
    GTEST_SKIP() << "the OCR-B face is not installed (fonts-ocr-b)";
  EXPECT_TRUE(FontconfigOcrPresence().OcrFaceInstalled());
}

}  // namespace
}  // namespace lintok
