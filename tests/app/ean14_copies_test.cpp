// SPDX-License-Identifier: Apache-2.0
// Every copy format of an EAN-14 reads back, decoded as a scanner decodes
// it, as the same GS1 number as the preview: the preview drawn from the main
// window, the Font Image's rich text set in its font, the Bit Map, and the
// Metafile's SVG form drawn by rsvg-convert.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>

#include "barcode_image.h"
#include "program_session.h"
#include "qt/glyph_line.h"
#include "qt/line_font.h"
#include "rtf/rtf_reader.h"

namespace lintok::testing {
namespace {

constexpr int kScale = 4;  // drawn larger than on screen, so that thin modules read

// A widget as it paints, `kScale` times larger.
QImage Drawn(QWidget& widget) {
  QImage image(widget.size() * kScale, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(kScale, kScale);
  widget.render(&painter);
  return image;
}

// A rich-text document's runs set in their fonts on white, at 96 dots per
// inch times `kScale`, with a margin.
QImage Set(const std::string& rtf) {
  const std::vector<RtfRun> runs = ReadRtf(rtf);
  std::vector<GlyphLine> lines;
  double width = 0;
  double height = 0;
  for (const RtfRun& run : runs) {
    const QRawFont font =
        RawFontOf(QString::fromStdString(run.font), run.points * 96.0 / 72.0 * kScale);
    lines.emplace_back(LineFont(font), run.text);
    width += lines.back().Width();
    height = std::max(height, lines.back().Height());
  }
  const int margin = 40 * kScale;
  QImage image(static_cast<int>(width) + 2 * margin, static_cast<int>(height) + 2 * margin,
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  double x = margin;
  for (const GlyphLine& line : lines) {
    line.Draw(painter, QPointF(x, margin));
    x += line.Width();
  }
  return image;
}

// An image `kScale` times larger on a white margin, as a pasted copy has
// the page around it.
QImage OnPage(const QImage& image) {
  const int margin = 40 * kScale;
  QImage page(image.size() * kScale + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.drawImage(QRect(QPoint(margin, margin), image.size() * kScale), image);
  return page;
}

QByteArray Clipboard(const QString& format) {
  const QMimeData* content = QGuiApplication::clipboard()->mimeData();
  return content == nullptr ? QByteArray() : content->data(format);
}

TEST(Ean14Copies, EveryFormatReadsAsThePreview) {
  ProgramSession session;
  session.Choose(10);  // EAN 14, packaging digit 0
  session.Type("950110153000");
  ASSERT_EQ(session.Main().BcText().Text(), "950110153000");
  QApplication::processEvents();
  const std::optional<std::string> preview = ReadBarcode(Drawn(session.Main().Picture1()));
  ASSERT_TRUE(preview.has_value()) << "the preview reads";
  // AI (01), the packaging digit, the twelve digits and the check digit.
  EXPECT_EQ(*preview, "0109501101530003");

  session.Command("mnuTimg").trigger();
  session.Command("mnuCopy").trigger();
  const QByteArray rtf = Clipboard(QStringLiteral("text/rtf"));
  ASSERT_FALSE(rtf.isEmpty());
  EXPECT_EQ(ReadBarcode(Set(rtf.toStdString())), preview) << "Font Image";

  session.Command("mnuBmp").trigger();
  session.Command("mnuCopy").trigger();
  const QMimeData* content = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(content != nullptr && content->hasImage());
  const QImage bitmap = qvariant_cast<QImage>(content->imageData());
  EXPECT_EQ(ReadBarcode(OnPage(bitmap)), preview) << "Bit Map";

  session.Command("mnuMeta").trigger();
  session.Command("mnuCopy").trigger();
  const QString rsvg = Find(QStringLiteral("rsvg-convert"));
  if (rsvg.isEmpty()) GTEST_SKIP() << "rsvg-convert is not installed (librsvg2-bin)";
  QTemporaryDir dir;
  QFile svg(dir.filePath(QStringLiteral("copy.svg")));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write(Clipboard(QStringLiteral("image/svg+xml")));
  svg.close();
  const QString png = dir.filePath(QStringLiteral("copy.png"));
  ASSERT_TRUE(
      testing::Run(rsvg, {"-d", "300", "-p", "300", "-b", "white", "-o", png, svg.fileName()}, 60));
  EXPECT_EQ(ReadBarcode(QImage(png)), preview) << "Metafile's SVG";
}

}  // namespace
}  // namespace lintok::testing
