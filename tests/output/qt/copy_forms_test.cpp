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
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "barcode_image.h"
#include "copy/clipboard_output.h"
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
