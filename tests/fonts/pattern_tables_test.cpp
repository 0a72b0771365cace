// SPDX-License-Identifier: Apache-2.0
// The pattern tables against the rules every symbology's character set obeys,
// so that a mistyped width shows up even for a character no example uses.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "patterns/codabar.h"
#include "patterns/code128.h"
#include "patterns/code39.h"
#include "patterns/code93.h"
#include "patterns/eanupc.h"
#include "patterns/interleaved25.h"
#include "patterns/msi.h"

namespace lintok::patterns {
namespace {

int Sum(std::string_view p, size_t from = 0, size_t step = 1) {
  int n = 0;
  for (size_t i = from; i < p.size(); i += step) n += p[i] - '0';
  return n;
}

int Count(std::string_view p, char c) {
  return static_cast<int>(std::count(p.begin(), p.end(), c));
}

TEST(PatternTables, Code128CharactersAreElevenModulesWithAnEvenBarTotal) {
  std::set<std::string_view> seen;
  for (size_t v = 0; v < kCode128.size(); ++v) {
    std::string_view p = kCode128[v];
    SCOPED_TRACE("value " + std::to_string(v));
    const bool stop = static_cast<int>(v) == kCode128Stop;
    EXPECT_EQ(p.size(), stop ? 7u : 6u);
    EXPECT_EQ(Sum(p), stop ? 13 : 11);
    EXPECT_EQ(Sum(p, 0, 2) % 2, 0) << "bars";
    EXPECT_EQ(p.find_first_not_of("1234"), std::string_view::npos);
    EXPECT_TRUE(seen.insert(p.substr(0, 6)).second) << "duplicate " << p;
  }
  EXPECT_EQ(kCode128[kCode128Stop].substr(6), "2");  // termination bar
}

TEST(PatternTables, Code39CharactersHaveThreeWideOfNine) {
  std::set<std::string_view> seen;
  std::string symbols;
  for (const auto& [symbol, p] : kCode39) {
    SCOPED_TRACE(std::string(1, symbol));
    EXPECT_EQ(p.size(), 9u);
    EXPECT_EQ(Count(p, '3'), 3);
    EXPECT_EQ(Count(p, '1'), 6);
    EXPECT_EQ((Sum(p, 1, 2) - 4) / 2 % 2, 1) << "one or three wide spaces";
    EXPECT_TRUE(seen.insert(p).second) << "duplicate " << p;
    symbols.push_back(symbol);
  }
  EXPECT_EQ(symbols, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*");
}

TEST(PatternTables, Code93CharactersAreNineModulesOfThreeBarsAndSpaces) {
  std::set<std::string_view> seen;
  for (std::string_view p : kCode93) {
    EXPECT_EQ(p.size(), 6u) << p;
    EXPECT_EQ(Sum(p), 9) << p;
    EXPECT_EQ(p.find_first_not_of("1234"), std::string_view::npos);
    EXPECT_TRUE(seen.insert(p).second) << "duplicate " << p;
  }
  EXPECT_FALSE(seen.count(kCode93Start));
  EXPECT_EQ(std::string(kCode93Stop), std::string(kCode93Start) + "1");
}

TEST(PatternTables, CodabarCharactersHaveTwoOrThreeWideOfSeven) {
  std::set<std::string_view> seen;
  for (const auto& [symbol, p] : kCodabar) {
    SCOPED_TRACE(std::string(1, symbol));
    EXPECT_EQ(p.size(), 7u);
    const bool threeWide = std::string_view(":/.+ABCD").find(symbol) != std::string_view::npos;
    EXPECT_EQ(Count(p, '3'), threeWide ? 3 : 2);
    EXPECT_EQ(Count(p, '1'), threeWide ? 4 : 5);
    EXPECT_TRUE(seen.insert(p).second) << "duplicate " << p;
  }
}

TEST(PatternTables, InterleavedPairsTakeBarsFromTheFirstDigitAndSpacesFromTheSecond) {
  std::set<std::string_view> seen;
  for (std::string_view d : kItfDigits) {
    EXPECT_EQ(Count(d, '3'), 2) << d;
    EXPECT_EQ(Count(d, '1'), 3) << d;
    EXPECT_TRUE(seen.insert(d).second) << "duplicate " << d;
  }
  // "1" is wide-narrow-narrow-narrow-wide, "2" narrow-wide-narrow-narrow-wide.
  EXPECT_EQ(std::string(kItfPairs[12].data(), 10), "3113111133");
  EXPECT_EQ(std::string(kItfPairs[0].data(), 10), "1111333311");
}

TEST(PatternTables, MsiDigitsAreTheirFourBitValues) {
  for (size_t d = 0; d < kMsiDigits.size(); ++d) {
    std::string_view p = kMsiDigits[d];
    ASSERT_EQ(p.size(), 8u);
    size_t value = 0;
    for (size_t bit = 0; bit < 4; ++bit) {
      std::string_view cell = p.substr(2 * bit, 2);
      EXPECT_TRUE(cell == "21" || cell == "12") << p;
      value = value * 2 + (cell == "21");
    }
    EXPECT_EQ(value, d);
  }
}

TEST(PatternTables, EanSetsAreSevenModulesWithTheirParity) {
  for (size_t d = 0; d < 10; ++d) {
    SCOPED_TRACE("digit " + std::to_string(d));
    for (std::string_view p : {kEanSetA[d], kEanSetB[d], kEanSetC[d]}) {
      EXPECT_EQ(p.size(), 4u);
      EXPECT_EQ(Sum(p), 7);
    }
    // Sets A and B begin with a space: their bars are the 2nd and 4th elements.
    EXPECT_EQ(Sum(kEanSetA[d], 1, 2) % 2, 1) << "set A has odd parity";
    EXPECT_EQ(Sum(kEanSetB[d], 1, 2) % 2, 0) << "set B has even parity";
    EXPECT_EQ(kEanSetC[d], kEanSetA[d]) << "set C is set A with bars and spaces swapped";
    EXPECT_EQ(std::string(kEanSetB[d]), std::string(kEanSetC[d].rbegin(), kEanSetC[d].rend()));
  }
  std::set<std::string_view> a(kEanSetA.begin(), kEanSetA.end()),
      b(kEanSetB.begin(), kEanSetB.end());
  EXPECT_EQ(a.size(), 10u);
  EXPECT_EQ(b.size(), 10u);
}

}  // namespace
}  // namespace lintok::patterns
