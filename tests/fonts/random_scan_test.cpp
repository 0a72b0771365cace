// SPDX-License-Identifier: Apache-2.0
// Random data for every symbology variant, as a user would set it: the
// library's font string drawn from each family of the symbology at every size
// it is proved at, by a program that applies pair kerning and by one that
// places glyphs at their advances only, and read by ZXing-cpp and by ZBar.
// Each reader must read the data (with the symbology's check characters), but
// for the sizes where a reader may miss (see kLinearResolutions); reading
// something else always fails. LINTOK_RANDOM_SCANS sets the number
// of data strings a variant (default 5), LINTOK_RANDOM_SEED the seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "encoder_call.h"
#include "font_files.h"
#include "readers.h"
#include "scan_line.h"
#include "variants.h"

namespace lintok::fonts::testing {
namespace {

using lintok::testing::Call;
using lintok::testing::Escaped;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kCode39Set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr std::string_view kCodabarData = "0123456789-$:/.+";

// Printable ASCII but the backslash, which begins an escape in the encoders.
std::string Printable(int first = 32, int last = 126) {
  std::string s;
  for (int c = first; c <= last; ++c)
    if (c != '\\') s.push_back(static_cast<char>(c));
  return s;
}

struct RandomVariant {
  const char* name;
  int library;
  int code;
  std::string alphabet;
  int minLength;
  int maxLength;
};

const RandomVariant kVariants[] = {
    {"Code39", 0, 1, std::string(kCode39Set), 1, 20},
    {"Code39Mod43", 0, 2, std::string(kCode39Set), 1, 20},
    {"Code39FullAscii", 0, 3, Printable(), 1, 10},
    {"Code39FullAsciiMod43", 0, 4, Printable(), 1, 10},
    {"Interleaved25", 0, 5, std::string(kDigits), 6, 20},
    {"Interleaved25Uss", 0, 6, std::string(kDigits), 6, 19},
    {"Interleaved25Opcc", 0, 7, std::string(kDigits), 6, 19},
    {"Code93", 0, 8, Printable(), 1, 15},
    {"Codabar", 0, 9, std::string(kCodabarData), 4, 16},
    {"ClsiCodabar", 0, 10, std::string(kDigits), 1, 13},
    {"Msi", 0, 11, std::string(kDigits), 3, 15},
    {"Ean13", 1, 1, std::string(kDigits), 12, 12},
    {"Ean8", 1, 2, std::string(kDigits), 7, 7},
    {"UpcA", 1, 3, std::string(kDigits), 11, 11},
    {"UpcE", 1, 4, std::string(kDigits), 6, 6},  // after the number system
    {"Ean14", 1, 5, std::string(kDigits), 13, 13},
    {"Sscc", 1, 6, std::string(kDigits), 17, 17},
    {"Code128Auto", 1, 7, Printable() + "0123456789012345", 1, 20},
    {"Code128A", 1, 8, Printable(32, 95), 1, 20},
    {"Code128B", 1, 9, Printable(), 1, 20},
    {"Code128C", 1, 10, std::string(kDigits), 1, 20},
};

void PrintTo(const RandomVariant& v, std::ostream* os) { *os << v.name; }

int EnvOr(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

std::string Pick(std::mt19937& rng, std::string_view alphabet, int minLength, int maxLength) {
  std::uniform_int_distribution<int> length(minLength, maxLength);
  std::uniform_int_distribution<size_t> at(0, alphabet.size() - 1);
  std::string s(static_cast<size_t>(length(rng)), ' ');
  for (char& c : s) c = alphabet[at(rng)];
  return s;
}

std::string RandomData(std::mt19937& rng, const RandomVariant& v) {
  std::string data = Pick(rng, v.alphabet, v.minLength, v.maxLength);
  if (v.library == 0 && v.code == 9) {
    // Start and stop letters in either case, or none (the encoder adds "A").
    const std::string letters = "ABCDabcd";
    if (rng() % 4 != 0) data = Pick(rng, letters, 1, 1) + data + Pick(rng, letters, 1, 1);
  }
  if (v.library == 1 && v.code == 4) data = Pick(rng, "01", 1, 1) + data;  // number system
  return data;
}

// The Code 3 of 9 symbol characters of a font string: what a reader that
// knows no full ASCII reports.
std::string Code39Symbols(const std::string& bars) {
  std::string s;
  for (char c : bars.substr(1, bars.size() - 2))
    s.push_back(c == '=' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return s;
}

// The digits of a GS1 text "(AI)  digits" as the readers give them.
std::string Gs1Digits(const std::string& text) {
  std::string s;
  for (char c : text)
    if (c >= '0' && c <= '9') s.push_back(c);
  return s;
}

struct Expected {
  std::string zxing;  // empty: ZXing-cpp reads nothing here
  std::string zbar;   // empty: ZBar reads nothing here
};

Expected ExpectedReading(const RandomVariant& v, const std::string& data, const std::string& bars) {
  const std::string text = Call(v.library == 0 ? TTFTextA : TTFTextB, v.code, data);
  if (v.library == 0) {
    switch (v.code) {
      case 3:
        return {data, Code39Symbols(bars)};
      case 4: {
        // A check character that is a full ASCII shift stands last with
        // nothing to shift: ZXing-cpp then refuses the whole symbol.
        const bool dangling = std::string_view("$%/+").find(text.back()) != std::string_view::npos;
        return {dangling ? "" : text, Code39Symbols(bars)};
      }
      case 8:
        return {data, data};
      default:
        return {text, text};
    }
  }
  switch (v.code) {
    case 4: {
      // The reader gives the eight digits of the UPC-E symbol; ZBar reads
      // number system 0 only.
      const std::string upce = data + text.back();
      return {upce, data[0] == '0' ? upce : ""};
    }
    case 5:
    case 6:
      return {Gs1Digits(text), Gs1Digits(text)};
    case 7:
    case 8:
    case 9:
    case 10:
      return {data, data};
    default:
      return {text, text};
  }
}

class RandomScanTest : public ::testing::TestWithParam<RandomVariant> {};

TEST_P(RandomScanTest, ReadsWithAndWithoutKerning) {
  const RandomVariant& v = GetParam();
  const Variant how = VariantOf(v.library, v.code);
  std::mt19937 rng(static_cast<unsigned>(EnvOr("LINTOK_RANDOM_SEED", 2026)) * 131u +
                   static_cast<unsigned>(v.library * 16 + v.code));
  const int count = EnvOr("LINTOK_RANDOM_SCANS", 5);
  for (int n = 0; n < count; ++n) {
    const std::string data = RandomData(rng, v);
    const std::string bars = Call(v.library == 0 ? TTFBarA : TTFBarB, v.code, data);
    ASSERT_FALSE(bars.empty()) << Escaped(data);
    const Expected expected = ExpectedReading(v, data, bars);
    for (const Family& family : kFamilies) {
      if (family.symbology != how.symbology) continue;
      const TextRasterizer font(FontPath(family.name));
      for (const Resolution& res : ResolutionsOf(how.symbology)) {
        for (const Kerning kerning : {Kerning::Applied, Kerning::Ignored}) {
          SCOPED_TRACE("data " + Escaped(data) + " in " + std::string(family.name) + " at " +
                       std::to_string(int(res.points)) + " points, " + std::to_string(res.dpi) +
                       " dpi, " + (kerning == Kerning::Applied ? "kerned" : "not kerned"));
          const Raster r = font.Draw(bars, res.points, res.dpi, 0, kerning);
          if (how.zxing) {
            const auto read = ReadWithZxing(r, *how.zxing);
            if (read || res.everyReader || expected.zxing.empty()) {
              EXPECT_EQ(Escaped(read.value_or("")), Escaped(expected.zxing)) << "ZXing-cpp";
            }
          } else {
            const double module = ModuleUnits(how.symbology) * r.pixelsPerUnit;
            const Measured m = Measure(r, ScanRow(family, r), module);
            EXPECT_EQ(ReadMsi(m.elements).value_or(""), expected.zxing) << "bar widths";
          }
          if (how.zbar) {
            EXPECT_EQ(Escaped(ReadWithZbar(r, how.zbar).value_or("")), Escaped(expected.zbar))
                << "ZBar";
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, RandomScanTest, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<RandomVariant>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace lintok::fonts::testing
