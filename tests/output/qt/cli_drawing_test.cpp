// SPDX-License-Identifier: Apache-2.0
// lintok-encode drawing files: the same copies, read back as barcodes, the
// PNG form against the canvas's own image, --verify, and its refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "barcode_image.h"
#include "core/encoder_loader.h"
#include "qt/glyph_line.h"

namespace lintok {
namespace {

struct Outcome {
  int exit_code = -1;
  QByteArray error;
  QByteArray output;
};

Outcome Encode(const QStringList& arguments, const QString& folder, const QByteArray& input = {}) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(QStringLiteral(LINTOK_ENCODE), arguments);
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) process.kill();
  return {process.exitCode(), process.readAllStandardError(), process.readAllStandardOutput()};
}

TEST(LintokEncode, DrawsTheCopiesThatReadAsTheData) {
  const QString rsvg = testing::Find("rsvg-convert");
  struct Case {
    QStringList arguments;
    std::string reads;
  };
  for (const Case& c : {
           Case{{"--hrc", "below", "code39", "CODE 39"}, "CODE 39"},
           Case{{"--hrc", "above", "--check", "A:2", "LINTOK"}, "LINTOK6"},
           Case{{"--font", "QX128L36", "--size", "48", "B:7", "Hello 128"}, "Hello 128"},
           Case{{"--size", "200", "B:1", "590123412345"}, "5901234123457"},
       }) {
    QTemporaryDir dir;
    const Outcome outcome =
        Encode(QStringList{"--png", "c.png", "--svg", "c.svg", "--wmf", "c.wmf", "--emf", "c.emf"} +
                   c.arguments,
               dir.path());
    ASSERT_EQ(outcome.exit_code, 0) << outcome.error.toStdString();
    EXPECT_EQ(testing::ReadBarcode(QImage(dir.filePath("c.png"))), c.reads);
    QFile wmf(dir.filePath("c.wmf"));
    ASSERT_TRUE(wmf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(wmf.readAll().startsWith("\xd7\xcd\xc6\x9a"));
    EXPECT_TRUE(QFile::exists(dir.filePath("c.emf")));
    if (rsvg.isEmpty()) continue;
    ASSERT_TRUE(testing::Run(rsvg,
                             {"-d", "300", "-p", "300", "-b", "white", "-o", dir.filePath("s.png"),
                              dir.filePath("c.svg")},
                             60));
    EXPECT_EQ(testing::ReadBarcode(QImage(dir.filePath("s.png"))), c.reads);
  }
}

// An SVG outlines each glyph once and places it wherever it stands: six A's
// in the bars and six in the readable line, between the start and stop
// characters and the line's leading spaces, which draw nothing.
TEST(LintokEncode, SvgOutlinesEachGlyphOnce) {
  QTemporaryDir dir;
  const Outcome outcome =
      Encode({"--svg", "c.svg", "--hrc", "below", "code39", "AAAAAA"}, dir.path());
  ASSERT_EQ(outcome.exit_code, 0) << outcome.error.toStdString();
  QFile file(dir.filePath("c.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  EXPECT_EQ(svg.count("<path "), 4) << svg.toStdString();  // <, A, > and the line's A
  EXPECT_EQ(svg.count("<use "), 14) << svg.toStdString();
  const QString rsvg = testing::Find("rsvg-convert");
  if (rsvg.isEmpty()) return;
  ASSERT_TRUE(testing::Run(
      rsvg,
      {"-d", "300", "-p", "300", "-b", "white", "-o", dir.filePath("s.png"), dir.filePath("c.svg")},
      60));
  EXPECT_EQ(testing::ReadBarcode(QImage(dir.filePath("s.png"))), "AAAAAA");
}

TEST(LintokEncode, NumbersTheFilesOfEachInputLine) {
  QTemporaryDir dir;
  const Outcome outcome =
      Encode({"--png", "label-%04d.png", "--svg", "label%d.svg", "code128", "-"}, dir.path(),
             "first\r\n\nthird\n");
  EXPECT_EQ(outcome.exit_code, 1);  // the empty line gives no barcode
  QStringList files = QDir(dir.path()).entryList(QDir::Files);
  files.sort();
  EXPECT_EQ(files, (QStringList{"label-0001.png", "label-0003.png", "label1.svg", "label3.svg"}));
  EXPECT_EQ(testing::ReadBarcode(QImage(dir.filePath("label-0001.png"))), "first");
  EXPECT_EQ(testing::ReadBarcode(QImage(dir.filePath("label-0003.png"))), "third");
}

// The PNG's IHDR: bit depth and colour type.
std::pair<int, int> DepthAndColour(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {-1, -1};
  const QByteArray head = file.read(26);
  if (head.size() < 26) return {-1, -1};
  return {static_cast<unsigned char>(head[24]), static_cast<unsigned char>(head[25])};
}

// The Bit Map copy as Qt draws the font string: the glyph run on white, 30
// twips in from the top left corner of an image of the PNG's size.
QImage DrawnByQt(const char* family, int points, const std::string& bars, QSize size) {
  constexpr int kDpi = 96;  // the off-screen platform's
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QRawFont font = RawFontOf(QString::fromLatin1(family), points * kDpi / 72.0);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  GlyphLine(LineFont(font), bars).Draw(painter, QPointF(30.0 * kDpi / 1440, 30.0 * kDpi / 1440));
  return image;
}

// The largest difference of a colour channel between two images of one size;
// 256 when their sizes differ.
int GreatestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  int greatest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      greatest = std::max({greatest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                           std::abs(qBlue(p) - qBlue(q))});
    }
  return greatest;
}

TEST(LintokEncode, PngHoldsWhatQtDrawsInTheFewestBits) {
  LoadedEncoders encoders{LINTOK_LIBRARY_DIR};
  ASSERT_TRUE(encoders.Loaded()) << encoders.Error();
  struct Case {
    const char* name;
    int dll, symbology;
    const char* font;
    int points;
    const char* data;
    int depth;  // whole-pixel bars are pure black and white; others have grey edges
  };
  for (const Case& k : {
           Case{"code39", 0, 1, "QX39HD36", 36, "CODE 39", 1},
           Case{"msi", 0, 11, "QXMSIL36", 36, "123456", 1},
           Case{"code128", 1, 7, "QX128M36", 37, "Hello 128", 8},
           // Fonts too large for Qt's glyph images, filled from their outlines.
           Case{"ean13", 1, 1, "EANUPCMB", 100, "590123412345", 8},
           Case{"upce", 1, 4, "EANUPCMB", 57, "0123456", 8},  // modules under a pixel
           Case{"codabar", 0, 9, "QXCBMD36", 61, "A40156B", 8},
           Case{"code128", 1, 7, "QX128H36", 75, "Hello 128", 8},
       }) {
    QTemporaryDir dir;
    const Outcome outcome = Encode(
        {"--png", "c.png", "--font", k.font, "--size", QString::number(k.points), k.name, k.data},
        dir.path());
    ASSERT_EQ(outcome.exit_code, 0) << outcome.error.toStdString();
    const QString png = dir.filePath("c.png");
    EXPECT_EQ(DepthAndColour(png), std::make_pair(k.depth, 0)) << k.name << " " << k.points;
    const QImage written = QImage(png).convertToFormat(QImage::Format_RGB32);
    const std::string bars =
        k.dll == 0 ? encoders.TTFBarA(k.symbology, k.data) : encoders.TTFBarB(k.symbology, k.data);
    const QImage qt = DrawnByQt(k.font, k.points, bars, written.size());
    if (k.points * 96 / 72 <= 64) {
      EXPECT_EQ(written, qt) << k.name << " " << k.points;
    } else {
      // Qt fills a whole line as one path; the PNG's glyphs are filled in
      // runs, and Qt's rasteriser may then round an edge pixel a few levels
      // differently.
      EXPECT_LE(GreatestDifference(written, qt), 4) << k.name << " " << k.points;
    }
  }
}

TEST(LintokEncode, VerifyReportsEachLineThatDoesNotRead) {
  struct Case {
    QStringList arguments;
    QByteArray lines;
    int exit_code;
    QList<int> reported;  // line numbers
  };
  const QByteArray codes = "CODE 39\nSECOND\nTHIRD LINE\n";
  for (const Case& c : {
           Case{{"--png", "c%d.png", "--svg", "c%d.svg", "--wmf", "c%d.wmf", "--hrc", "below",
                 "code39", "-"},
                codes,
                0,
                {}},
           Case{{"--emf", "c%d.emf", "--hrc", "above", "--check", "A:2", "-"}, codes, 0, {}},
           Case{{"--png", "c%d.png", "--svg", "c%d.svg", "msi", "-"}, "12345\n907\n", 0, {}},
           Case{{"--png", "c%d.png", "--size", "200", "B:4", "-"}, "0123456\n01234500006\n", 0, {}},
           Case{{"code128", "-"}, "Hello\nab\\065c\n", 0, {}},  // drawn in memory only
           // EAN/UPC at the default size: modules of 2.5 pixels, not 1.25.
           Case{{"--png", "c%d.png", "--svg", "c%d.svg", "ean13", "-"},
                "158813998698\n846978809320\n486488766344\n",
                0,
                {}},
           Case{{"--png", "c%d.png", "ean8", "-"}, "9638507\n", 0, {}},
           Case{{"--png", "c%d.png", "upca", "-"}, "12345678901\n98765432109\n", 0, {}},
           Case{{"--png", "c%d.png", "upce", "-"}, "0123456\n0654321\n", 0, {}},
           Case{{"--png", "c%d.png", "--size", "100", "upce", "-"},
                "0123456\n",
                1,
                {1}},  // as asked
           // Bars too thin to tell apart.
           Case{{"--png", "c%d.png", "--size", "6", "code39", "-"}, codes, 1, {1, 2, 3}},
           Case{{"--size", "6", "msi", "-"}, "12345\n", 1, {1}},
           // A line too long for the canvas at this size is cut off.
           Case{{"--png", "c%d.png", "--size", "900", "code39", "-"},
                "SHORT\nTHIS LINE IS MUCH TOO LONG FOR ANY CANVAS\nOK 3\n",
                1,
                {2}},
       }) {
    QTemporaryDir dir;
    const Outcome outcome = Encode(QStringList{"--verify"} + c.arguments, dir.path(), c.lines);
    const std::string args = c.arguments.join(' ').toStdString();
    EXPECT_EQ(outcome.exit_code, c.exit_code) << args << "\n" << outcome.error.toStdString();
    QList<int> reported;
    for (const QByteArray& line : outcome.error.split('\n')) {
      if (!line.startsWith("lintok-encode: line ")) continue;
      reported.append(line.mid(20, line.indexOf(':', 20) - 20).toInt());
      EXPECT_TRUE(line.contains("reads as no barcode")) << line.toStdString();
    }
    EXPECT_EQ(reported, c.reported) << args << "\n" << outcome.error.toStdString();
  }
  // Without a file the font strings are still written.
  QTemporaryDir dir;
  EXPECT_EQ(Encode({"--verify", "--quiet", "code39", "-"}, dir.path(), "AB\nCD\n").output,
            QByteArray("<AB>\n<CD>\n"));
}

TEST(LintokEncode, RefusesWhatItCannotDo) {
  struct Case {
    QStringList arguments;
    int exit_code;
  };
  for (const Case& c : {
           Case{{"--png", "x%d.png", "code39", "X"}, 2},    // numbered, but one barcode
           Case{{"--png", "x%s.png", "code39", "-"}, 2},    // not a number field
           Case{{"--png", "x%d%d.png", "code39", "-"}, 2},  // two of them
           Case{{"--hrc", "left", "--png", "x.png", "code39", "X"}, 2},
           Case{{"--size", "0", "--png", "x.png", "code39", "X"}, 2},
           Case{{"--size", "12pt", "--png", "x.png", "code39", "X"}, 2},
           Case{{"--check", "code39", "X"}, 2},  // drawing options without a file
           Case{{"--png"}, 2},
           Case{{"--text", "--png", "x.png", "code39", "X"}, 2},
           Case{{"--png", "no/such/folder/x.png", "code39", "X"}, 1},
       }) {
    QTemporaryDir dir;
    EXPECT_EQ(Encode(c.arguments, dir.path()).exit_code, c.exit_code)
        << c.arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace lintok
