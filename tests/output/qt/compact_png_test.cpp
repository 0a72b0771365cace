// SPDX-License-Identifier: Apache-2.0
// The PNG writer of the copies: each kind of picture in its fewest bits,
// decoded by Qt's own PNG reader to the same pixels and resolution, and one
// writer used for picture after picture.
#include "copy/compact_png.h"

#include <gtest/gtest.h>

#include <QImage>

namespace lintok {
namespace {

QImage Picture(int width, int height, QRgb paper, QRgb ink) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(paper);
  for (int y = 1; y < height - 1; ++y)
    for (int x = 2; x < width; x += 5) image.setPixel(x, y, ink);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(11811);
  return image;
}

TEST(CompactPng, WritesEachPictureInItsFewestBits) {
  struct Case {
    const char* name;
    QImage image;
    int depth, colour_type;
  };
  CompactPng png;
  for (const Case& c : {
           // Widths that leave part of the last byte of a 1-bit row unused.
           Case{"black and white", Picture(13, 4, qRgb(255, 255, 255), qRgb(0, 0, 0)), 1, 0},
           Case{"one pixel", Picture(1, 1, qRgb(0, 0, 0), qRgb(0, 0, 0)), 1, 0},
           Case{"grey edges", Picture(9, 5, qRgb(255, 255, 255), qRgb(90, 90, 90)), 8, 0},
           Case{"colour", Picture(7, 6, qRgb(255, 255, 255), qRgb(0, 0, 200)), 8, 2},
           // Tall pictures: runs of rows that repeat the row above, in rows
           // shorter than one copy (258 bytes), longer, and two bytes long.
           Case{"tall grey", Picture(300, 40, qRgb(255, 255, 255), qRgb(90, 90, 90)), 8, 0},
           Case{"tall colour", Picture(86, 30, qRgb(255, 255, 255), qRgb(0, 0, 200)), 8, 2},
           Case{"tall black and white", Picture(2060, 25, qRgb(255, 255, 255), qRgb(0, 0, 0)), 1,
                0},
           Case{"narrow", Picture(3, 50, qRgb(255, 255, 255), qRgb(0, 0, 0)), 1, 0},
           Case{"other format",
                Picture(17, 3, qRgb(255, 255, 255), qRgb(0, 0, 0))
                    .convertToFormat(QImage::Format_Grayscale8),
                1, 0},
       }) {
    const std::string& bytes = png.Encode(c.image);
    ASSERT_GT(bytes.size(), 33u) << c.name;
    EXPECT_EQ(static_cast<unsigned char>(bytes[24]), c.depth) << c.name;
    EXPECT_EQ(static_cast<unsigned char>(bytes[25]), c.colour_type) << c.name;
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                     static_cast<int>(bytes.size()), "PNG"))
        << c.name;
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32),
              c.image.convertToFormat(QImage::Format_RGB32))
        << c.name;
    EXPECT_EQ(decoded.dotsPerMeterX(), c.image.dotsPerMeterX()) << c.name;
    EXPECT_EQ(decoded.dotsPerMeterY(), c.image.dotsPerMeterY()) << c.name;
    ASSERT_EQ(png.Grey().size(), static_cast<std::size_t>(c.image.width() * c.image.height()));
    for (int y = 0; y < c.image.height(); ++y)
      for (int x = 0; x < c.image.width(); ++x)
        ASSERT_EQ(png.Grey()[static_cast<std::size_t>(y * c.image.width() + x)],
                  qGray(c.image.convertToFormat(QImage::Format_RGB32).pixel(x, y)))
            << c.name << " at " << x << "," << y;
  }
  EXPECT_TRUE(png.Encode(QImage()).empty());
}

}  // namespace
}  // namespace lintok
