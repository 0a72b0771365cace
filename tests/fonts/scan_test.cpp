// Every symbology variant, end to end: data -> the library's font string ->
// drawn from our font in each family of the symbology (the linear ones on a
// screen, a printer and a label printer, EAN/UPC at 80, 100 and 120 points on
// 300 and 600 dpi printers), with pair kerning and without -> read by ZXing-cpp
// and by ZBar (MSI Plessey from its bar and space widths) -> the content each
// reader reports. The image has no margin beside the glyphs, so the quiet
// zones the readers need are the ones the start and stop glyphs carry. One
// row of each drawing must also show exactly the modules of the pattern
// tables, which a tolerant reader would not insist on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "encoder_call.h"
#include "expected_symbol.h"
#include "font_files.h"
#include "readers.h"
#include "scan_line.h"
#include "variants.h"

namespace lintok::fonts::testing {
namespace {

using lintok::testing::Call;
using lintok::testing::Escaped;

struct ScanCase {
  const char* name;
  int library;  // 0: TTFBarA, 1: TTFBarB
  int code;
  std::string data;
  std::string expected;      // what ZXing-cpp reads, or our MSI reading
  std::string zbarExpected;  // what zbarimg reads; empty when it reads nothing here
};

std::string Bytes(std::initializer_list<int> bytes) { return lintok::testing::Codes(bytes); }

std::string Range(int first, int last) {
  std::string s;
  for (int c = first; c <= last; ++c) s.push_back(static_cast<char>(c));
  return s;
}

// Every Code 128 value from 0 to 95 in subset B: the characters 32 to 127, the
// digits split into runs too short for subset C.
const std::string kSubsetB =
    Range(32, 47) + "0123" + Range(58, 64) + "4567" + Range(65, 90) + "89" + Range(91, 127);

// Full ASCII Code 39 is read as such by ZXing-cpp in its extended mode; zbar
// reports the symbol characters. Codabar is read with its start and stop
// letters. GS1 symbols are read without their leading FNC1.
const ScanCase kCases[] = {
    {"Code39", 0, 1, "CODE 39", "CODE 39", "CODE 39"},
    {"Code39LowerCaseAndPunctuation", 0, 1, "abc-1.5 $/+%", "ABC-1.5 $/+%", "ABC-1.5 $/+%"},
    {"Code39AllLetters", 0, 1, "XYZ0123456789DEFGHIJKLMNOPQRSTUVW",
     "XYZ0123456789DEFGHIJKLMNOPQRSTUVW", "XYZ0123456789DEFGHIJKLMNOPQRSTUVW"},
    {"Code39Mod43", 0, 2, "CODE 39", "CODE 39R", "CODE 39R"},
    {"Code39Mod43SpaceCheck", 0, 2, "Z3", "Z3 ", "Z3 "},
    {"Code39FullAscii", 0, 3, "Hello, World!", "Hello, World!", "H+E+L+L+O/L W+O+R+L+D/A"},
    {"Code39FullAsciiMod43", 0, 4, "a", "a8", "+A8"},
    {"Interleaved25", 0, 5, "1234567", "01234567", "01234567"},
    {"Interleaved25HighPairs", 0, 5, "99950096", "99950096", "99950096"},
    {"Interleaved25SevensAndEights", 0, 5, "78800878", "78800878", "78800878"},
    {"Interleaved25Uss", 0, 6, "12345", "123457", "123457"},
    {"Interleaved25Opcc", 0, 7, "12345", "123455", "123455"},
    {"Code93", 0, 8, "TEST93", "TEST93", "TEST93"},
    {"Code93AllCharacters", 0, 8, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%",
     "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"},
    {"Code93FullAscii", 0, 8, "Code 93 <a@b>", "Code 93 <a@b>", "Code 93 <a@b>"},
    {"Code93AllShifts", 0, 8, "a!\\001%", "a!\x01%", "a!\x01%"},
    {"Codabar", 0, 9, "A40156B", "A40156B", "A40156B"},
    {"CodabarPunctuation", 0, 9, "c$1.5/:+-d", "C$1.5/:+-D", "C$1.5/:+-D"},
    {"CodabarSevenEightNine", 0, 9, "a7890b", "A7890B", "A7890B"},
    {"ClsiCodabar", 0, 10, "1234", "A12340000000006A", "A12340000000006A"},
    {"Msi", 0, 11, "1234567", "12345674", ""},
    {"MsiLongest", 0, 11, "987654321098765", "9876543210987658", ""},
    {"Ean13", 1, 1, "400638133393", "4006381333931", "4006381333931"},
    {"Ean13Padded", 1, 1, "123", "1230000000000", "1230000000000"},
    // With the cases around them, these two use every digit of sets A, B and C.
    {"Ean13MoreDigits", 1, 1, "973689985562", "9736899855629", "9736899855629"},
    {"Ean13RemainingDigits", 1, 1, "195394795621", "1953947956215", "1953947956215"},
    {"Ean8", 1, 2, "1234567", "12345670", "12345670"},
    {"UpcA", 1, 3, "03600029145", "036000291452", "036000291452"},
    {"UpcE", 1, 4, "0425261", "04252614", "04252614"},
    // Number system 1 takes the complementary parity of number system 0 (here
    // AABABB for check digit 1). zbar reads UPC-E of number system 0 only: a
    // first digit of set A makes the six digits an EAN-13 left half to it, so
    // it must read nothing.
    {"UpcENumberSystem1", 1, 4, "1425261", "14252611", ""},
    {"Ean14", 1, 5, "0123456789012", "0101234567890128", "0101234567890128"},
    {"Sscc", 1, 6, "0123456789012345", "00301234567890123453", "00301234567890123453"},
    {"Code128Auto", 1, 7, "LINTOK-1.15", "LINTOK-1.15", "LINTOK-1.15"},
    {"Code128AutoDigits", 1, 7, "12345678", "12345678", "12345678"},
    {"Code128AutoMixed", 1, 7, "ab12345cd", "ab12345cd", "ab12345cd"},
    {"Code128A", 1, 8, "A\\009B", "A\tB", "A\tB"},
    {"Code128AShift", 1, 8, Bytes({'A', 131, 'b', 'c'}), "Abc", "Abc"},
    {"Code128B", 1, 9, "Hello World", "Hello World", "Hello World"},
    {"Code128BEveryCharacter", 1, 9, kSubsetB, kSubsetB, kSubsetB},
    {"Code128BCheckZero", 1, 9, Bytes({'a', 131, 1, 'b'}),
     "a\x01"
     "b",
     "a\x01"
     "b"},
    {"Code128C", 1, 10, "123", "123", "123"},
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name << " " << Escaped(c.data); }

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, EveryFamilyDrawsTheTablesPatternAndReads) {
  const ScanCase& c = GetParam();
  const Variant v = VariantOf(c.library, c.code);
  const std::string bars = Call(c.library == 0 ? TTFBarA : TTFBarB, c.code, c.data);
  ASSERT_FALSE(bars.empty());
  const ExpectedSymbol expected = Expect(v.symbology, bars);
  ASSERT_EQ(expected.error, "") << Escaped(bars);

  int families = 0;
  for (const Family& family : kFamilies) {
    if (family.symbology != v.symbology) continue;
    ++families;
    const TextRasterizer font(FontPath(family.name));
    for (const Resolution& res : ResolutionsOf(v.symbology)) {
      for (const Kerning kerning : {Kerning::Applied, Kerning::Ignored}) {
        SCOPED_TRACE(std::string(family.name) + " at " + std::to_string(int(res.points)) +
                     " points, " + std::to_string(res.dpi) + " dpi, " +
                     (kerning == Kerning::Applied ? "kerned" : "not kerned") + ", font string " +
                     Escaped(bars));
        const Raster r = font.Draw(bars, res.points, res.dpi, 0, kerning);
        const double module = ModuleUnits(v.symbology) * r.pixelsPerUnit;
        const Measured m = Measure(r, ScanRow(family, r), module);
        // Without kerning Codabar keeps wider gaps at its ends; every other
        // font has no kerning to ignore.
        if (kerning == Kerning::Applied) {
          EXPECT_TRUE(DrawsPattern(m, expected, module, kEdgeTolerancePixels));
        }
        if (v.zxing) {
          const auto read = ReadWithZxing(r, *v.zxing);
          if (read || res.everyReader) {
            EXPECT_EQ(Escaped(read.value_or("<nothing read>")), Escaped(c.expected));
          }
        } else {
          EXPECT_EQ(ReadMsi(m.elements).value_or("<nothing read>"), c.expected);
        }
        if (v.zbar) {
          EXPECT_EQ(Escaped(ReadWithZbar(r, v.zbar).value_or("<nothing read>")),
                    c.zbarExpected.empty() ? "<nothing read>" : Escaped(c.zbarExpected));
        }
      }
    }
  }
  EXPECT_EQ(families, v.symbology == Symbology::EanUpc ? 1 : 3);
}

INSTANTIATE_TEST_SUITE_P(Variants, ScanTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScanCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace lintok::fonts::testing
