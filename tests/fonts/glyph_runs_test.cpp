// SPDX-License-Identifier: Apache-2.0
// Every glyph of every family draws the modules of its pattern: strings that
// hold each glyph once, in the order a symbol would place it, drawn at the
// sizes each family is proved at, measured along one row and compared with the
// pattern tables; the start and stop glyphs leave the quiet zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoder_call.h"
#include "expected_symbol.h"
#include "font_files.h"
#include "scan_line.h"

namespace lintok::fonts::testing {
namespace {

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

std::vector<std::string> EveryGlyph(Symbology symbology) {
  switch (symbology) {
    case Symbology::Code39:
      return {"<0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.=$/+%>", "<abcdefghijklmnopqrstuvwxyz>"};
    case Symbology::Interleaved25: {
      std::string s = Byte(171);
      for (int v = 0; v < 100; ++v) s += Byte(v == 0 ? 174 : v <= 94 ? 32 + v : 71 + v);
      return {s + Byte(172)};
    }
    case Symbology::Code93:
      return {"{0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijk}"};
    case Symbology::Codabar:
      return {"A0123456789:;<=>?B", "C5D"};
    case Symbology::Msi:
      return {"<0123456789>"};
    case Symbology::Code128: {
      std::string s = Byte(161);
      for (int v = 0; v <= 102; ++v) s += Byte(v == 0 ? 174 : v <= 94 ? v + 32 : v + 71);
      return {s + Byte(164), Byte(162) + "A" + Byte(164), Byte(163) + "A" + Byte(164)};
    }
    case Symbology::EanUpc:
      break;
  }
  // EAN-13 with each first digit, covering sets A, B and C; EAN-8; UPC-A with
  // each small digit and end character; UPC-E.
  std::vector<std::string> s = {"!{+,-./0|?@ABCD}", "\"{1234+,|EFGH??}", "#{56789:|??????}",
                                "${;<=>55|??????}", "{+,-.|?@AB}",       "]{+,-./0~g"};
  for (int d = 4; d < 10; ++d) s.push_back(Byte('!' + d) + "{++++++|??????}");
  for (int d = 0; d < 10; ++d) {
    s.push_back(Byte(']' + d) + "{" + Byte('I' + d) + "+++++|?????" + Byte('S' + d) + "}" +
                Byte('g' + d));
  }
  return s;
}

class GlyphRunsTest : public ::testing::TestWithParam<Family> {};

TEST_P(GlyphRunsTest, EveryGlyphDrawsItsPattern) {
  const Family& family = GetParam();
  const TextRasterizer font(FontPath(family.name));
  for (const std::string& s : EveryGlyph(family.symbology)) {
    const ExpectedSymbol expected = Expect(family.symbology, s);
    for (const Resolution& res : ResolutionsOf(family.symbology)) {
      SCOPED_TRACE(std::to_string(int(res.points)) + " points, " + std::to_string(res.dpi) +
                   " dpi, font string " + lintok::testing::Escaped(s));
      const Raster r = font.Draw(s, res.points, res.dpi, 0);
      const double module = ModuleUnits(family.symbology) * r.pixelsPerUnit;
      EXPECT_TRUE(DrawsPattern(Measure(r, ScanRow(family, r), module), expected, module,
                               kEdgeTolerancePixels));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, GlyphRunsTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace lintok::fonts::testing
