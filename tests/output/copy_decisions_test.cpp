// SPDX-License-Identifier: Apache-2.0
// The decisions of a copy, each as a table: the readable line's size and
// text, the data the encoders get, resolution, font heights, pad, extents.
#include <gtest/gtest.h>

#include <cmath>

#include "core/code_entry.h"
#include "core/symbology_id.h"
#include "echo_encoders.h"
#include "output/bitmap_scale.h"
#include "output/code128_readable_text.h"
#include "output/copy_strings.h"
#include "output/hr_face_name.h"
#include "output/hr_size.h"
#include "output/metafile_measures.h"
#include "output/normalise_resolution.h"

namespace lintok {
namespace {

constexpr char kMark = static_cast<char>(140);

TEST(HrSize, ByHeightLetterAfterThePrefix) {
  struct Case {
    int dll, symbology;
    const char* font;
    int size;
  };
  for (const Case& c : {
           Case{.dll = kLibraryA, .symbology = LINTOK_A_CODE39, .font = "QX39HD36", .size = 12},
           Case{.dll = kLibraryA, .symbology = LINTOK_A_CODE39, .font = "QX39LD36", .size = 18},
           Case{.dll = kLibraryA, .symbology = LINTOK_A_CODE39, .font = "QX39MD36", .size = 16},
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_CODE39_FULL_ASCII,
           .font = "QX39MD36",
           .size = 16},
           Case{.dll = kLibraryA, .symbology = LINTOK_A_I25, .font = "QX25LD36", .size = 18},
           Case{.dll = kLibraryA, .symbology = LINTOK_A_CODE93, .font = "QX93HD36", .size = 12},
           Case{.dll = kLibraryA, .symbology = LINTOK_A_CODABAR, .font = "QXCBMD36", .size = 16},
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_CLSI_CODABAR,
           .font = "QXCBLD36",
           .size = 18},
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_MSI,
           .font = "QXMSIM36",
           .size = 16},  // the letter after the five-letter prefix
           Case{.dll = kLibraryA, .symbology = LINTOK_A_MSI, .font = "QXMSIH36", .size = 12},
           Case{.dll = kLibraryA, .symbology = LINTOK_A_MSI, .font = "QXMSIL36", .size = 18},
           Case{.dll = kLibraryB,
           .symbology = LINTOK_B_EAN13,
           .font = "EANUPCMB",
           .size = 12},  // EAN/UPC: never changed
           Case{.dll = kLibraryB, .symbology = LINTOK_B_UPCE, .font = "QX128L36", .size = 12},
           Case{.dll = kLibraryB, .symbology = LINTOK_B_EAN14, .font = "QX128H36", .size = 10},
           Case{.dll = kLibraryB, .symbology = LINTOK_B_EAN14, .font = "QX128L36", .size = 18},
           Case{.dll = kLibraryB, .symbology = LINTOK_B_SSCC, .font = "QX128M36", .size = 14},
           Case{.dll = kLibraryB,
           .symbology = LINTOK_B_CODE128_AUTO,
           .font = "QX128H36",
           .size = 10},
           Case{.dll = kLibraryB, .symbology = LINTOK_B_CODE128_A, .font = "QX128L36", .size = 16},
           Case{.dll = kLibraryB, .symbology = LINTOK_B_CODE128_C, .font = "QX128M36", .size = 14},
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_CODE39,
           .font = "QX39XD36",
           .size = 12},  // another letter
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_MSI,
           .font = "QXMSI",
           .size = 12},  // no letter at all
           Case{.dll = kLibraryA, .symbology = LINTOK_A_CODE39, .font = "", .size = 12},
           Case{.dll = 0, .symbology = 12, .font = "QX39LD36", .size = 12},
           Case{.dll = 1, .symbology = 11, .font = "QX128L36", .size = 12},
           Case{.dll = 2, .symbology = 1, .font = "QX39LD36", .size = 12},
       }) {
    EXPECT_EQ(HrSize(c.dll, c.symbology, c.font), c.size)
        << c.dll << ':' << c.symbology << ' ' << c.font;
  }
}

TEST(Code128ReadableText, OneScanOfTheDataTheBarsEncode) {
  struct Case {
    std::string data, text;
  };
  const std::string ht = std::string("\tHT") + kMark;
  const std::string fnc3 = std::string("\x81") + "FNC3" + kMark;
  for (const Case& c : {
           Case{.data = "AB\\065\\1",
          .text = "ABA\\1"},                      // the escape gives A; a short one stays as it is
           Case{.data = "\\0321", .text = " 1"},  // the three digits only
           Case{.data = "\\12x9", .text = "9"},   // a leading number: 12 is no character
           Case{.data = "\\abc", .text = ""},     // no number reads as 0
           Case{.data = "\\127\\128", .text = "\x7f"},  // 127 is taken, 128 is not
           Case{.data = "x\\", .text = "x\\"},
           Case{.data = "\\\\", .text = "\\\\"},
           Case{.data = "x\\12", .text = "x\\12"},
           Case{.data = "A" + ht + "B",
           .text = "AB"},  // a code entry gives nothing, its label neither
           Case{.data = std::string("A\x87") + "FNC1" + kMark, .text = "A"},
           Case{.data = "A\tBC",
           .text = "ABC"},  // no mark after it: the code character alone is left out
           // Another code character before the mark: the first begins no
           // entry, and what follows it is data, as the encoder gets it.
           Case{.data = "A\tB" + fnc3 + "C", .text = "ABC"},
           Case{.data = "\tHT" + ht + "C", .text = "HTC"},
           Case{.data = std::string("A\x7f\x88\xff") + kMark + "B", .text = "AB"},
           Case{.data = std::string("A\0B", 3), .text = "AB"},
           Case{.data = "", .text = ""},
       }) {
    EXPECT_EQ(Code128ReadableText(RemoveCodeLabels(c.data, 140)), c.text) << c.data;
  }
}

TEST(EncodeForCopy, DataAndReadableLineBySymbology) {
  struct Case {
    int dll, symbology;
    bool show_check;
    std::string data;
    std::string bars, hr;
  };
  const std::string entry = std::string("A\tHT") + kMark + "B";  // data with a code entry
  const std::string cleaned = "A\tB";
  for (const Case& c : {
           Case{.dll = kLibraryA,
          .symbology = LINTOK_A_CODE39,
          .show_check = false,
          .data = entry,
          .bars = "BarA(1," + entry + ")",
          .hr = "TextA(1," + entry + ")"},
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_CODE39_MOD43,
           .show_check = false,
           .data = "X",
           .bars = "BarA(2,X)",
           .hr = "TextA(2,X"},  // check character dropped
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_CODE39_MOD43,
           .show_check = true,
           .data = "X",
           .bars = "BarA(2,X)",
           .hr = "TextA(2,X)"},
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_CODE39_FULL_ASCII,
           .show_check = false,
           .data = entry,
           .bars = "BarA(3," + cleaned + ")",
           .hr = "TextA(3," + cleaned + ")"},
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_CODE39_FULL_ASCII_MOD43,
           .show_check = false,
           .data = entry,
           .bars = "BarA(4," + cleaned + ")",
           .hr = "TextA(4," + cleaned},
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_CODE39_FULL_ASCII_MOD43,
           .show_check = true,
           .data = entry,
           .bars = "BarA(4," + cleaned + ")",
           .hr = "TextA(4," + cleaned + ")"},
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_CODE93,
           .show_check = false,
           .data = entry,
           .bars = "BarA(8," + cleaned + ")",
           .hr = "TextA(8," + cleaned + ")"},
           Case{.dll = kLibraryA,
           .symbology = LINTOK_A_MSI,
           .show_check = false,
           .data = "12",
           .bars = "BarA(11,12)",
           .hr = "TextA(11,12)"},
           Case{.dll = kLibraryB,
           .symbology = LINTOK_B_EAN13,
           .show_check = false,
           .data = "590123412345",
           .bars = "BarB(1,590123412345)",
           .hr = ""},
           Case{.dll = kLibraryB,
           .symbology = LINTOK_B_UPCE,
           .show_check = true,
           .data = "0123456",
           .bars = "BarB(4,0123456)",
           .hr = ""},
           Case{.dll = kLibraryB,
           .symbology = LINTOK_B_EAN14,
           .show_check = false,
           .data = "1234",
           .bars = "BarB(5,1234)",
           .hr = "TextB(5,1234)"},
           Case{.dll = kLibraryB,
           .symbology = LINTOK_B_SSCC,
           .show_check = false,
           .data = "1234",
           .bars = "BarB(6,1234)",
           .hr = "TextB(6,1234)"},
           Case{.dll = kLibraryB,
           .symbology = LINTOK_B_CODE128_AUTO,
           .show_check = false,
           .data = entry + "AB\\065\\1",
           .bars = "BarB(7," + cleaned + "AB\\065\\1)",
           .hr = "ABABA\\1"},
           Case{.dll = kLibraryB,
           .symbology = LINTOK_B_CODE128_AUTO,
           .show_check = false,
           .data = "\\1" + entry,
           .bars = "BarB(7,\\1" + cleaned + ")",
           .hr = "B"},  // the escape swallows the entry's code, its label is gone
           // Pasted or hot-key text: a code character with another one before
           // the next mark is data, in the bars and the line alike.
           Case{.dll = kLibraryB,
           .symbology = LINTOK_B_CODE128_AUTO,
           .show_check = false,
           .data = "A\tB\x81"
                   "x" +
                   std::string(1, kMark) + "C",
           .bars = "BarB(7,A\tB\x81"
                   "C)",
           .hr = "ABC"},
           Case{.dll = kLibraryB,
           .symbology = LINTOK_B_CODE128_C,
           .show_check = false,
           .data = "12",
           .bars = "BarB(10,12)",
           .hr = "12"},
           Case{.dll = 0, .symbology = 12, .show_check = false, .data = "X", .bars = "", .hr = ""},
           Case{.dll = 1, .symbology = 11, .show_check = false, .data = "X", .bars = "", .hr = ""},
       }) {
    testing::EchoEncoders encoders;
    const CopyStrings s =
        EncodeForCopy(encoders, {c.dll, c.symbology, "QX39MD36", c.show_check, 140}, c.data);
    EXPECT_EQ(s.bars, c.bars) << c.dll << ':' << c.symbology;
    EXPECT_EQ(s.hr, c.hr) << c.dll << ':' << c.symbology;
  }
}

TEST(EncodeForCopy, RefusedDataGivesEmptyStrings) {
  testing::EchoEncoders encoders;
  encoders.refuse = true;
  const CopyStrings s = EncodeForCopy(encoders, {0, 2, "QX39LD36", false, 140}, "x");
  EXPECT_EQ(s.bars, "");
  EXPECT_EQ(s.hr, "");  // nothing to drop the check character from
  EXPECT_EQ(s.hr_size, 18);
}

TEST(NormaliseResolution, PrinterFamiliesAndTheScreen) {
  struct Case {
    int dpi;
    double twips_per_pixel;
    int result;
  };
  for (const Case& c : {
           Case{.dpi = 90, .twips_per_pixel = 15, .result = 90},
           Case{.dpi = 150, .twips_per_pixel = 15, .result = 150},
           Case{.dpi = 180, .twips_per_pixel = 15, .result = 180},
           Case{.dpi = 200, .twips_per_pixel = 15, .result = 200},
           Case{.dpi = 300, .twips_per_pixel = 15, .result = 300},
           Case{.dpi = 600, .twips_per_pixel = 15, .result = 300},
           Case{.dpi = 1200, .twips_per_pixel = 15, .result = 300},
           Case{.dpi = 2400, .twips_per_pixel = 15, .result = 300},
           Case{.dpi = 360, .twips_per_pixel = 15, .result = 360},
           Case{.dpi = 720, .twips_per_pixel = 15, .result = 360},
           Case{.dpi = 1440, .twips_per_pixel = 15, .result = 360},
           Case{.dpi = 2880, .twips_per_pixel = 15, .result = 360},
           Case{.dpi = 0, .twips_per_pixel = 15, .result = 96},
           Case{.dpi = 96, .twips_per_pixel = 15, .result = 96},
           Case{.dpi = 601, .twips_per_pixel = 15, .result = 96},
           Case{.dpi = -300, .twips_per_pixel = 15, .result = 96},
           Case{.dpi = 0, .twips_per_pixel = 12, .result = 120},
           Case{.dpi = 0, .twips_per_pixel = 1440.0 / 144, .result = 144},
           Case{.dpi = 0, .twips_per_pixel = 0, .result = 96},
       }) {
    EXPECT_EQ(NormaliseResolution(c.dpi, c.twips_per_pixel), c.result) << c.dpi;
  }
}

TEST(MetafileMeasures, FontHeightsRoundHalvesToEven) {
  struct Case {
    int res;
    double points;
    int height;
  };
  for (const Case& c : {
           Case{.res = 300, .points = 12, .height = 50},
           Case{.res = 96, .points = 36, .height = 48},
           Case{.res = 360, .points = 16, .height = 80},
           Case{.res = 90, .points = 10, .height = 12},  // 12.5
           Case{.res = 90, .points = 14, .height = 18},  // 17.5
           Case{.res = 90, .points = 6, .height = 8},    // 7.5
           Case{.res = 150, .points = 11, .height = 23},
           Case{.res = 200, .points = 10, .height = 28},
           Case{.res = 96, .points = 0, .height = 0},
       }) {
    EXPECT_EQ(FontHeight(c.res, c.points), c.height) << c.res << ' ' << c.points;
  }
}

TEST(MetafileMeasures, PadCentresTheLineOrIsZero) {
  struct Case {
    int bw, tw, sw, pad;
  };
  for (const Case& c : {
           Case{.bw = 100, .tw = 50, .sw = 5, .pad = 5},
           Case{.bw = 100, .tw = 44, .sw = 4, .pad = 7},
           Case{.bw = 100, .tw = 46, .sw = 4, .pad = 7},  // 6.75
           Case{.bw = 14, .tw = 4, .sw = 2, .pad = 2},    // 2.5
           Case{.bw = 18, .tw = 4, .sw = 2, .pad = 4},    // 3.5
           Case{.bw = 100, .tw = 100, .sw = 4, .pad = 0},
           Case{.bw = 100, .tw = 300, .sw = 4, .pad = 0},  // wider than the bars
           Case{.bw = 100, .tw = 0, .sw = 0, .pad = 0},    // no space width
           Case{.bw = 0, .tw = 0, .sw = 5, .pad = 0},
       }) {
    EXPECT_EQ(Pad(c.bw, c.tw, c.sw), c.pad) << c.bw << ' ' << c.tw << ' ' << c.sw;
  }
}

// The extents are the drawing's printed size in hundredths of a millimetre,
// `res` logical units to the inch.
TEST(MetafileMeasures, ExtentsInHundredthsOfAMillimetre) {
  struct Case {
    int res, bw, bh, th, x, y;
  };
  for (const Case& c : {
           Case{.res = 96, .bw = 100, .bh = 40, .th = 0, .x = 2725, .y = 1191},
           Case{.res = 300, .bw = 300, .bh = 150, .th = 67, .x = 2565, .y = 1880},
           Case{.res = 254, .bw = 0, .bh = 0, .th = 0, .x = 30, .y = 50},  // 0.1 mm a unit
           Case{.res = 0, .bw = 10, .bh = 10, .th = 0, .x = 0, .y = 0},
       }) {
    const PictureExtents e = MetafileExtents(c.res, c.bw, c.bh, c.th);
    EXPECT_EQ(e.x, c.x) << c.res;
    EXPECT_EQ(e.y, c.y) << c.res;
  }
}

// A bitmap's module is a whole number of pixels, two at least, the nearest
// to the screen's; its resolution keeps the barcode's printed size; a picture
// too large for that takes fewer pixels a module, down to two, then none.
TEST(BitmapScale, WholePixelsAModuleAtTheTrueSize) {
  struct Case {
    double points;
    BarGrid grid;
    double width_twips;
    int pixels;
  };
  const BarGrid linear = BarGridOf("QX39MD36"), retail = BarGridOf("EANUPCMB");
  for (const Case& c : {
           Case{36, linear, 3000, 2},    // 2 pixels at 96 dpi already
           Case{300, linear, 3000, 16},  // 16.7, and even for wide elements of 2.5 modules
           Case{330, linear, 3000, 18},  // 18.3
           Case{200, retail, 3000, 2},   // 2.5
           Case{100, retail, 3000, 2},   // 1.25: more pixels than the screen's
           Case{400, retail, 3000, 5},   // 4.99
           Case{30, linear, 3000, 2},    // 1.67
           // 250 twips a module at 300 points: 1,500, 5,000 and 10,000 modules
           // across, where 16 pixels a module would exceed the largest side.
           Case{300, linear, 375000, 10}, Case{300, linear, 1250000, 2},
           Case{300, linear, 2500000, 0},  // not even at two
       }) {
    const BitmapScale scale = ChooseBitmapScale(c.points, c.grid, 96, c.width_twips, 500);
    EXPECT_EQ(scale.pixels_per_module, c.pixels) << c.points << ' ' << c.width_twips;
    if (c.pixels == 0) continue;
    const double module_inches = c.points / 72 * c.grid.module_per_em;
    EXPECT_NEAR(scale.dpi * module_inches, c.pixels, 1e-9);
    EXPECT_LE(std::ceil(c.width_twips / 1440 * scale.dpi), kMostBitmapSide);
  }
  EXPECT_EQ(ChooseBitmapScale(0, linear, 96, 100, 100).pixels_per_module, 0);
}

class FixedOcr final : public OcrFontPresence {
 public:
  explicit FixedOcr(bool installed) : installed_(installed) {}
  bool OcrFaceInstalled() const override { return installed_; }

 private:
  bool installed_;
};

TEST(HrFaceName, OcrBOnlyForGs1WhenInstalled) {
  struct Case {
    int library, symbology;
    bool installed;
    const char* face;
  };
  for (const Case& c : {
           Case{.library = kLibraryB,
          .symbology = LINTOK_B_EAN14,
          .installed = true,
          .face = "QXOCR-BD"},
           Case{.library = kLibraryB,
           .symbology = LINTOK_B_SSCC,
           .installed = true,
           .face = "QXOCR-BD"},
           Case{.library = kLibraryB,
           .symbology = LINTOK_B_EAN14,
           .installed = false,
           .face = "Arial"},
           Case{.library = kLibraryB,
           .symbology = LINTOK_B_SSCC,
           .installed = false,
           .face = "Arial"},
           Case{.library = kLibraryB,
           .symbology = LINTOK_B_CODE128_AUTO,
           .installed = true,
           .face = "Arial"},
           Case{.library = kLibraryB,
           .symbology = LINTOK_B_EAN13,
           .installed = true,
           .face = "Arial"},
           Case{
               .library = kLibraryA, .symbology = LINTOK_A_I25, .installed = true, .face = "Arial"},
           Case{.library = kLibraryA,
           .symbology = LINTOK_A_I25_USS,
           .installed = true,
           .face = "Arial"},
       }) {
    EXPECT_EQ(HrFaceName(c.library, c.symbology, FixedOcr(c.installed)), c.face);
  }
}

}  // namespace
}  // namespace lintok
