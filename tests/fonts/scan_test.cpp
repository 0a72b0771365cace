// SPDX-License-Identifier: Apache-2.0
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

constexpr int kLibraryA = 0, kLibraryB = 1;
namespace {

using lintok::testing::Call;
using lintok::testing::Escaped;

struct ScanCase {
  const char* name;
  int library;  // kLibraryA: TTFBarA, kLibraryB: TTFBarB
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
    {.name = "Code39",
     .library = kLibraryA,
     .code = LINTOK_A_CODE39,
     .data = "CODE 39",
     .expected = "CODE 39",
     .zbarExpected = "CODE 39"},
    {.name = "Code39LowerCaseAndPunctuation",
     .library = kLibraryA,
     .code = LINTOK_A_CODE39,
     .data = "abc-1.5 $/+%",
     .expected = "ABC-1.5 $/+%",
     .zbarExpected = "ABC-1.5 $/+%"},
    {.name = "Code39AllLetters",
     .library = kLibraryA,
     .code = LINTOK_A_CODE39,
     .data = "XYZ0123456789DEFGHIJKLMNOPQRSTUVW",
     .expected = "XYZ0123456789DEFGHIJKLMNOPQRSTUVW",
     .zbarExpected = "XYZ0123456789DEFGHIJKLMNOPQRSTUVW"},
    {.name = "Code39Mod43",
     .library = kLibraryA,
     .code = LINTOK_A_CODE39_MOD43,
     .data = "CODE 39",
     .expected = "CODE 39R",
     .zbarExpected = "CODE 39R"},
    {.name = "Code39Mod43SpaceCheck",
     .library = kLibraryA,
     .code = LINTOK_A_CODE39_MOD43,
     .data = "Z3",
     .expected = "Z3 ",
     .zbarExpected = "Z3 "},
    {.name = "Code39FullAscii",
     .library = kLibraryA,
     .code = LINTOK_A_CODE39_FULL_ASCII,
     .data = "Hello, World!",
     .expected = "Hello, World!",
     .zbarExpected = "H+E+L+L+O/L W+O+R+L+D/A"},
    {.name = "Code39FullAsciiMod43",
     .library = kLibraryA,
     .code = LINTOK_A_CODE39_FULL_ASCII_MOD43,
     .data = "a",
     .expected = "a8",
     .zbarExpected = "+A8"},
    {.name = "Interleaved25",
     .library = kLibraryA,
     .code = LINTOK_A_I25,
     .data = "1234567",
     .expected = "01234567",
     .zbarExpected = "01234567"},
    {.name = "Interleaved25HighPairs",
     .library = kLibraryA,
     .code = LINTOK_A_I25,
     .data = "99950096",
     .expected = "99950096",
     .zbarExpected = "99950096"},
    {.name = "Interleaved25SevensAndEights",
     .library = kLibraryA,
     .code = LINTOK_A_I25,
     .data = "78800878",
     .expected = "78800878",
     .zbarExpected = "78800878"},
    {.name = "Interleaved25Uss",
     .library = kLibraryA,
     .code = LINTOK_A_I25_USS,
     .data = "12345",
     .expected = "123457",
     .zbarExpected = "123457"},
    {.name = "Interleaved25Opcc",
     .library = kLibraryA,
     .code = LINTOK_A_I25_OPCC,
     .data = "12345",
     .expected = "123455",
     .zbarExpected = "123455"},
    {.name = "Code93",
     .library = kLibraryA,
     .code = LINTOK_A_CODE93,
     .data = "TEST93",
     .expected = "TEST93",
     .zbarExpected = "TEST93"},
    {.name = "Code93AllCharacters",
     .library = kLibraryA,
     .code = LINTOK_A_CODE93,
     .data = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%",
     .expected = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%",
     .zbarExpected = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"},
    {.name = "Code93FullAscii",
     .library = kLibraryA,
     .code = LINTOK_A_CODE93,
     .data = "Code 93 <a@b>",
     .expected = "Code 93 <a@b>",
     .zbarExpected = "Code 93 <a@b>"},
    {.name = "Code93AllShifts",
     .library = kLibraryA,
     .code = LINTOK_A_CODE93,
     .data = "a!\\001%",
     .expected = "a!\x01%",
     .zbarExpected = "a!\x01%"},
    {.name = "Codabar",
     .library = kLibraryA,
     .code = LINTOK_A_CODABAR,
     .data = "A40156B",
     .expected = "A40156B",
     .zbarExpected = "A40156B"},
    {.name = "CodabarPunctuation",
     .library = kLibraryA,
     .code = LINTOK_A_CODABAR,
     .data = "c$1.5/:+-d",
     .expected = "C$1.5/:+-D",
     .zbarExpected = "C$1.5/:+-D"},
    {.name = "CodabarSevenEightNine",
     .library = kLibraryA,
     .code = LINTOK_A_CODABAR,
     .data = "a7890b",
     .expected = "A7890B",
     .zbarExpected = "A7890B"},
    {.name = "ClsiCodabar",
     .library = kLibraryA,
     .code = LINTOK_A_CLSI_CODABAR,
     .data = "1234",
     .expected = "A12340000000006A",
     .zbarExpected = "A12340000000006A"},
    {.name = "Msi",
     .library = kLibraryA,
     .code = LINTOK_A_MSI,
     .data = "1234567",
     .expected = "12345674",
     .zbarExpected = ""},
    {.name = "MsiLongest",
     .library = kLibraryA,
     .code = LINTOK_A_MSI,
     .data = "987654321098765",
     .expected = "9876543210987658",
     .zbarExpected = ""},
    {.name = "Ean13",
     .library = kLibraryB,
     .code = LINTOK_B_EAN13,
     .data = "400638133393",
     .expected = "4006381333931",
     .zbarExpected = "4006381333931"},
    {.name = "Ean13Padded",
     .library = kLibraryB,
     .code = LINTOK_B_EAN13,
     .data = "123",
     .expected = "1230000000000",
     .zbarExpected = "1230000000000"},
    // With the cases around them, these two use every digit of sets A, B and C.
    {.name = "Ean13MoreDigits",
     .library = kLibraryB,
     .code = LINTOK_B_EAN13,
     .data = "973689985562",
     .expected = "9736899855629",
     .zbarExpected = "9736899855629"},
    {.name = "Ean13RemainingDigits",
     .library = kLibraryB,
     .code = LINTOK_B_EAN13,
     .data = "195394795621",
     .expected = "1953947956215",
     .zbarExpected = "1953947956215"},
    {.name = "Ean8",
     .library = kLibraryB,
     .code = LINTOK_B_EAN8,
     .data = "1234567",
     .expected = "12345670",
     .zbarExpected = "12345670"},
    {.name = "UpcA",
     .library = kLibraryB,
     .code = LINTOK_B_UPCA,
     .data = "03600029145",
     .expected = "036000291452",
     .zbarExpected = "036000291452"},
    {.name = "UpcE",
     .library = kLibraryB,
     .code = LINTOK_B_UPCE,
     .data = "0425261",
     .expected = "04252614",
     .zbarExpected = "04252614"},
    // Number system 1 takes the complementary parity of number system 0 (here
    // AABABB for check digit 1). zbar reads UPC-E of number system 0 only: a
    // first digit of set A makes the six digits an EAN-13 left half to it, so
    // it must read nothing.
    {.name = "UpcENumberSystem1",
     .library = kLibraryB,
     .code = LINTOK_B_UPCE,
     .data = "1425261",
     .expected = "14252611",
     .zbarExpected = ""},
    {.name = "Ean14",
     .library = kLibraryB,
     .code = LINTOK_B_EAN14,
     .data = "0123456789012",
     .expected = "0101234567890128",
     .zbarExpected = "0101234567890128"},
    {.name = "Sscc",
     .library = kLibraryB,
     .code = LINTOK_B_SSCC,
     .data = "0123456789012345",
     .expected = "00301234567890123453",
     .zbarExpected = "00301234567890123453"},
    {.name = "Code128Auto",
     .library = kLibraryB,
     .code = LINTOK_B_CODE128_AUTO,
     .data = "LINTOK-1.15",
     .expected = "LINTOK-1.15",
     .zbarExpected = "LINTOK-1.15"},
    {.name = "Code128AutoDigits",
     .library = kLibraryB,
     .code = LINTOK_B_CODE128_AUTO,
     .data = "12345678",
     .expected = "12345678",
     .zbarExpected = "12345678"},
    {.name = "Code128AutoMixed",
     .library = kLibraryB,
     .code = LINTOK_B_CODE128_AUTO,
     .data = "ab12345cd",
     .expected = "ab12345cd",
     .zbarExpected = "ab12345cd"},
    {.name = "Code128A",
     .library = kLibraryB,
     .code = LINTOK_B_CODE128_A,
     .data = "A\\009B",
     .expected = "A\tB",
     .zbarExpected = "A\tB"},
    {.name = "Code128AShift",
     .library = kLibraryB,
     .code = LINTOK_B_CODE128_A,
     .data = Bytes({'A', 131, 'b', 'c'}),
     .expected = "Abc",
     .zbarExpected = "Abc"},
    {.name = "Code128B",
     .library = kLibraryB,
     .code = LINTOK_B_CODE128_B,
     .data = "Hello World",
     .expected = "Hello World",
     .zbarExpected = "Hello World"},
    {.name = "Code128BEveryCharacter",
     .library = kLibraryB,
     .code = LINTOK_B_CODE128_B,
     .data = kSubsetB,
     .expected = kSubsetB,
     .zbarExpected = kSubsetB},
    {.name = "Code128BCheckZero",
     .library = kLibraryB,
     .code = LINTOK_B_CODE128_B,
     .data = Bytes({'a', 131, 1, 'b'}),
     .expected = "a\x01"
                 "b",
     .zbarExpected = "a\x01"
                     "b"},
    {.name = "Code128C",
     .library = kLibraryB,
     .code = LINTOK_B_CODE128_C,
     .data = "123",
     .expected = "123",
     .zbarExpected = "123"},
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
