// SPDX-License-Identifier: Apache-2.0
// Drawing font strings: the preview's picture box, pair kerning, and the
// installed families as fontconfig lists them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>

#include "qt/fontconfig_families.h"
#include "qt/pair_kerning.h"
#include "qt/qt_picture_box.h"

namespace lintok::testing {
namespace {

QByteArray KernTable(std::initializer_list<std::array<int, 3>> pairs, int cut = 0) {
  QByteArray t;
  auto u16 = [&t](int v) {
    t.append(static_cast<char>((v >> 8) & 0xFF));
    t.append(static_cast<char>(v & 0xFF));
  };
  u16(0);
  u16(1);
  u16(0);
  u16(14 + 6 * static_cast<int>(pairs.size()));
  u16(0x0001);
  u16(static_cast<int>(pairs.size()));
  u16(0);
  u16(0);
  u16(0);
  for (const auto& p : pairs) {
    u16(p[0]);
    u16(p[1]);
    u16(p[2] & 0xFFFF);
  }
  t.chop(cut);
  return t;
}

TEST(PairKerning, ReadsFormatZeroPairsScaledToPixels) {
  const PairKerning kerning(KernTable({{18, 3, -512}, {3, 19, -640}}), 0.5);
  EXPECT_EQ(kerning.Adjustment(18, 3), -256);
  EXPECT_EQ(kerning.Adjustment(3, 19), -320);
  EXPECT_EQ(kerning.Adjustment(3, 18), 0);
  // A table cut short keeps the pairs it holds whole.
  const PairKerning cut(KernTable({{18, 3, -512}, {3, 19, -640}}, 3), 1);
  EXPECT_EQ(cut.Adjustment(18, 3), -512);
  EXPECT_EQ(cut.Adjustment(3, 19), 0);
  EXPECT_TRUE(PairKerning(QByteArray("\x00\x01", 2), 1).Empty());
  EXPECT_TRUE(PairKerning(QByteArray(), 1).Empty());
}

TEST(QtPictureBox, PrintsWhereItIsToldInTwips) {
  QtPictureBox box;
  box.setFrameStyle(QFrame::NoFrame);
  box.resize(400, 100);
  EXPECT_NEAR(box.ScaleWidth(), 400.0 * 1440 / box.logicalDpiX(), 1e-9);
  box.SetFontName("Arial");
  box.SetFontSize(14);
  const double width = box.TextWidth("Code 128");
  EXPECT_GT(width, 0);
  box.SetFontSize(28);
  EXPECT_NEAR(box.TextWidth("Code 128"), 2 * width, width * 0.02) << "width follows the size";
  box.SetCurrentX(1500);
  box.SetCurrentY(300);
  box.Print("MMMM");
  EXPECT_EQ(box.CurrentX(), 0);
  EXPECT_GT(box.CurrentY(), 300);
  QImage image(box.size(), QImage::Format_RGB32);
  box.render(&image);
  const int left = static_cast<int>(1500.0 * box.logicalDpiX() / 1440);
  int first_ink = -1;
  for (int x = 0; x < image.width() && first_ink < 0; ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 128) {
        first_ink = x;
        break;
      }
  EXPECT_GE(first_ink, left);
  EXPECT_LE(first_ink, left + 6);
  box.Cls();
  box.render(&image);
  EXPECT_EQ(qGray(image.pixel(left + 10, 40)), 255) << "Cls erases";
}

TEST(FontconfigFamilies, EachFamilyOnceInSystemOrder) {
  const std::vector<std::string> families = FontconfigFamilies().InstalledFamilies();
  ASSERT_FALSE(families.empty());
  std::vector<std::string> sorted = families;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

}  // namespace
}  // namespace lintok::testing
