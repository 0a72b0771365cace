// The decisions of a copy, each as a table: the readable line's size and
// text, the data the encoders get, resolution, font heights, pad, extents.
#include <gtest/gtest.h>

#include "code128_readable_text.h"
#include "code_entry.h"
#include "copy_strings.h"
#include "echo_encoders.h"
#include "hr_face_name.h"
#include "hr_size.h"
#include "metafile_measures.h"
#include "normalise_resolution.h"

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
           Case{0, 1, "QX39HD36", 12},  Case{0, 1, "QX39LD36", 18},
           Case{0, 1, "QX39MD36", 16},  Case{0, 3, "QX39MD36", 16},
           Case{0, 5, "QX25LD36", 18},  Case{0, 8, "QX93HD36", 12},
           Case{0, 9, "QXCBMD36", 16},  Case{0, 10, "QXCBLD36", 18},
           Case{0, 11, "QXMSIM36", 16},  // the letter after the five-letter prefix
           Case{0, 11, "QXMSIH36", 12}, Case{0, 11, "QXMSIL36", 18},
           Case{1, 1, "EANUPCMB", 12},  // EAN/UPC: never changed
           Case{1, 4, "QX128L36", 12},  Case{1, 5, "QX128H36", 10},
           Case{1, 5, "QX128L36", 18},  Case{1, 6, "QX128M36", 14},
           Case{1, 7, "QX128H36", 10},  Case{1, 8, "QX128L36", 16},
           Case{1, 10, "QX128M36", 14}, Case{0, 1, "QX39XD36", 12},  // another letter
           Case{0, 11, "QXMSI", 12},                                 // no letter at all
           Case{0, 1, "", 12},          Case{0, 12, "QX39LD36", 12},
           Case{1, 11, "QX128L36", 12}, Case{2, 1, "QX39LD36", 12},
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
           Case{"AB\\065\\1", "ABA\\1"},  // the escape gives A; a short one stays as it is
           Case{"\\0321", " 1"},          // the three digits only
           Case{"\\12x9", "9"},           // a leading number: 12 is no character
           Case{"\\abc", ""},             // no number reads as 0
           Case{"\\127\\128", "\x7f"},    // 127 is taken, 128 is not
           Case{"x\\", "x\\"},
           Case{"\\\\", "\\\\"},
           Case{"x\\12", "x\\12"},
           Case{"A" + ht + "B", "AB"},  // a code entry gives nothing, its label neither
           Case{std::string("A\x87") + "FNC1" + kMark, "A"},
           Case{"A\tBC", "ABC"},  // no mark after it: the code character alone is left out
           // Another code character before the mark: the first begins no
           // entry, and what follows it is data, as the encoder gets it.
           Case{"A\tB" + fnc3 + "C", "ABC"},
           Case{"\tHT" + ht + "C", "HTC"},
           Case{std::string("A\x7f\x88\xff") + kMark + "B", "AB"},
           Case{std::string("A\0B", 3), "AB"},
           Case{"", ""},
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
           Case{0, 1, false, entry, "BarA(1," + entry + ")", "TextA(1," + entry + ")"},
           Case{0, 2, false, "X", "BarA(2,X)", "TextA(2,X"},  // check character dropped
           Case{0, 2, true, "X", "BarA(2,X)", "TextA(2,X)"},
           Case{0, 3, false, entry, "BarA(3," + cleaned + ")", "TextA(3," + cleaned + ")"},
           Case{0, 4, false, entry, "BarA(4," + cleaned + ")", "TextA(4," + cleaned},
           Case{0, 4, true, entry, "BarA(4," + cleaned + ")", "TextA(4," + cleaned + ")"},
           Case{0, 8, false, entry, "BarA(8," + cleaned + ")", "TextA(8," + cleaned + ")"},
           Case{0, 11, false, "12", "BarA(11,12)", "TextA(11,12)"},
           Case{1, 1, false, "590123412345", "BarB(1,590123412345)", ""},
           Case{1, 4, true, "0123456", "BarB(4,0123456)", ""},
           Case{1, 5, false, "1234", "BarB(5,1234)", "TextB(5,1234)"},
           Case{1, 6, false, "1234", "BarB(6,1234)", "TextB(6,1234)"},
           Case{1, 7, false, entry + "AB\\065\\1", "BarB(7," + cleaned + "AB\\065\\1)", "ABABA\\1"},
           Case{1, 7, false, "\\1" + entry, "BarB(7,\\1" + cleaned + ")",
                "B"},  // the escape swallows the entry's code, its label is gone
           // Pasted or hot-key text: a code character with another one before
           // the next mark is data, in the bars and the line alike.
           Case{1, 7, false,
                "A\tB\x81"
                "x" +
                    std::string(1, kMark) + "C",
                "BarB(7,A\tB\x81"
                "C)",
                "ABC"},
           Case{1, 10, false, "12", "BarB(10,12)", "12"},
           Case{0, 12, false, "X", "", ""},
           Case{1, 11, false, "X", "", ""},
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
           Case{90, 15, 90},   Case{150, 15, 150},         Case{180, 15, 180},  Case{200, 15, 200},
           Case{300, 15, 300}, Case{600, 15, 300},         Case{1200, 15, 300}, Case{2400, 15, 300},
           Case{360, 15, 360}, Case{720, 15, 360},         Case{1440, 15, 360}, Case{2880, 15, 360},
           Case{0, 15, 96},    Case{96, 15, 96},           Case{601, 15, 96},   Case{-300, 15, 96},
           Case{0, 12, 120},   Case{0, 1440.0 / 144, 144}, Case{0, 0, 96},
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
           Case{300, 12, 50},
           Case{96, 36, 48},
           Case{360, 16, 80},
           Case{90, 10, 12},  // 12.5
           Case{90, 14, 18},  // 17.5
           Case{90, 6, 8},    // 7.5
           Case{150, 11, 23},
           Case{200, 10, 28},
           Case{96, 0, 0},
       }) {
    EXPECT_EQ(FontHeight(c.res, c.points), c.height) << c.res << ' ' << c.points;
  }
}

TEST(MetafileMeasures, PadCentresTheLineOrIsZero) {
  struct Case {
    int bw, tw, sw, pad;
  };
  for (const Case& c : {
           Case{100, 50, 5, 5},
           Case{100, 44, 4, 7},
           Case{100, 46, 4, 7},  // 6.75
           Case{14, 4, 2, 2},    // 2.5
           Case{18, 4, 2, 4},    // 3.5
           Case{100, 100, 4, 0},
           Case{100, 300, 4, 0},  // wider than the bars
           Case{100, 0, 0, 0},    // no space width
           Case{0, 0, 5, 0},
       }) {
    EXPECT_EQ(Pad(c.bw, c.tw, c.sw), c.pad) << c.bw << ' ' << c.tw << ' ' << c.sw;
  }
}

TEST(MetafileMeasures, ExtentsInScreenTwips) {
  struct Case {
    double tx, ty;
    int bw, bh, th, x, y;
  };
  for (const Case& c : {
           Case{15, 15, 100, 40, 0, 1545, 675}, Case{15, 15, 300, 150, 67, 4545, 3330},
           Case{12, 12, 0, 0, 0, 36, 60}, Case{7.5, 7.5, 0, 0, 0, 22, 38},  // 22.5, 37.5
       }) {
    const PictureExtents e = MetafileExtents(c.tx, c.ty, c.bw, c.bh, c.th);
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.y, c.y);
  }
}

class FixedOcr final : public OcrFontTest {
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
           Case{1, 5, true, "QXOCR-BD"},
           Case{1, 6, true, "QXOCR-BD"},
           Case{1, 5, false, "Arial"},
           Case{1, 6, false, "Arial"},
           Case{1, 7, true, "Arial"},
           Case{1, 1, true, "Arial"},
           Case{0, 5, true, "Arial"},
           Case{0, 6, true, "Arial"},
       }) {
    EXPECT_EQ(HrFaceName(c.library, c.symbology, FixedOcr(c.installed)), c.face);
  }
}

}  // namespace
}  // namespace lintok
