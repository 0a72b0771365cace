// SPDX-License-Identifier: Apache-2.0
// The WMF and EMF files this system writes, read back and played: the size
// they declare, the logical area shown at it, each text in its font with the
// advances the file carries; broken files refused without a crash.
#include "metafile/metafile_player.h"

#include <gtest/gtest.h>

#include <numeric>

#include "metafile/emf_writer.h"
#include "metafile/wmf_writer.h"

namespace lintok {
namespace {

using Writer = std::string (*)(const MetafilePicture&, const TextMetrics&);
struct Form {
  const char* name;
  Writer write;
};
constexpr Form kForms[] = {{"wmf", WmfBytes}, {"emf", EmfBytes}};

// Bars in a symbol font, then a readable line, as a copy records them.
MetafilePicture Picture(int cx, int cy, int x_ext, int bar_height) {
  MetafilePicture p;
  p.metafile.SetWindowExt(cx, cy);
  p.metafile.SetTextAlign(kTextAlignUpdateCp);
  p.metafile.SelectStockObject(StockObject::kBlackPen);
  p.metafile.SelectStockObject(StockObject::kHollowBrush);
  const int bars =
      p.metafile.CreateFontIndirect(MakeLogFont(-bar_height, "QX39MD36", LogFont::kSymbolCharset));
  p.metafile.SelectObject(bars);
  p.metafile.MoveTo(1, 1);
  p.metafile.TextOut("*A\x90*");
  p.metafile.DeleteObject(bars);
  const int line = p.metafile.CreateFontIndirect(MakeLogFont(67, "Arial"));
  p.metafile.SelectObject(line);
  p.metafile.MoveTo(0, cy - 70);
  p.metafile.TextOut("A");
  p.metafile.DeleteObject(line);
  p.x_ext = x_ext;
  p.y_ext = static_cast<int>(static_cast<long long>(x_ext) * cy / cx);
  return p;
}

// The fonts as the writer measured them, a little wider than the player's
// own: what the player places must be what the file says.
class WriterMetrics final : public TextMetrics {
 public:
  double EmHeight(const LogFont& font) const override { return std::abs(font.height); }
  double Ascent(const LogFont& font) const override { return 0.8 * EmHeight(font); }
  std::vector<double> Advances(const LogFont& font, std::string_view bytes) const override {
    return std::vector<double>(bytes.size(), 0.61 * EmHeight(font));
  }
};

double End(const PlacedText& text) {
  return text.x + std::accumulate(text.advances.begin(), text.advances.end(), 0.0);
}

TEST(MetafilePlayer, PlaysEachTextAtItsPlaceAndTheDeclaredSize) {
  const NominalTextMetrics metrics;
  const MetafilePicture picture = Picture(603, 222, 9045, 150);
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    const std::optional<PlayedMetafile> played =
        PlayMetafileBytes(form.write(picture, WriterMetrics()), metrics);
    ASSERT_TRUE(played);
    // Whole units to the inch in a WMF: within 0.5 %.
    EXPECT_NEAR(played->width_mm, 90.45, 0.45);
    EXPECT_NEAR(played->height_mm, 33.30, 0.17);
    EXPECT_NEAR(played->cx, 603, 3);
    EXPECT_NEAR(played->cy, 222, 1.2);
    ASSERT_EQ(played->texts.size(), 2U);
    const PlacedText& bars = played->texts[0];
    EXPECT_EQ(bars.font, MakeLogFont(-150, "QX39MD36", LogFont::kSymbolCharset));
    EXPECT_EQ(bars.bytes, "*A\x90*");
    EXPECT_EQ(bars.x, 1);
    EXPECT_EQ(bars.y, 1);
    // 91.5 each, in whole units that keep the line's length.
    EXPECT_EQ(bars.advances, (std::vector<double>{92, 91, 92, 91}));
    const PlacedText& line = played->texts[1];
    EXPECT_EQ(line.font.face, "Arial");
    EXPECT_EQ(line.font.height, 67);
    EXPECT_EQ(line.bytes, "A");
    EXPECT_EQ(line.y, 152);
  }
}

// A WMF reaching beyond 16-bit coordinates is written in fewer units: played,
// it keeps its printed size and every text its place within the picture.
TEST(MetafilePlayer, PlaysAWmfWrittenInFewerUnitsAtItsTrueSize) {
  const NominalTextMetrics metrics;
  // 1440 units to the inch; the bars reach 4 x 0.6 x 20000 = 48000 units.
  const MetafilePicture picture = Picture(50000, 22000, 88194, 20000);
  const std::optional<PlayedMetafile> played =
      PlayMetafileBytes(WmfBytes(picture, metrics), metrics);
  ASSERT_TRUE(played);
  EXPECT_LE(played->cx, 32767);
  EXPECT_NEAR(played->width_mm, 881.94, 881.94 * 0.005);
  const PlacedText& bars = played->texts.at(0);
  EXPECT_NEAR(End(bars) / played->cx, 48001.0 / 50000, 0.002);
  EXPECT_NEAR(std::abs(bars.font.height) / played->cy, 20000.0 / 22000, 0.002);
}

// Every file cut short lacks its end record; a record whose size is
// impossible stops the reading; no byte changed anywhere crashes it.
TEST(MetafilePlayer, RefusesBrokenFiles) {
  const NominalTextMetrics metrics;
  const MetafilePicture picture = Picture(603, 222, 9045, 150);
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.name);
    const std::string bytes = form.write(picture, metrics);
    for (std::size_t size = 0; size < bytes.size(); ++size)
      EXPECT_FALSE(PlayMetafileBytes(std::string_view(bytes).substr(0, size), metrics)) << size;
    // The first record's size: 0, and more than the file holds.
    const std::size_t first = form.write == WmfBytes ? 22 + 18 : 108 + 4;
    for (const char* size : {"\0\0", "\xff\x7f"}) {
      std::string broken = bytes;
      broken.replace(first, 2, size, 2);
      EXPECT_FALSE(PlayMetafileBytes(broken, metrics));
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      for (const char value : {'\0', '\x80', '\xff'}) {
        std::string changed = bytes;
        changed[at] = value;
        (void)PlayMetafileBytes(changed, metrics);
      }
    }
  }
}

}  // namespace
}  // namespace lintok
