// SPDX-License-Identifier: Apache-2.0
// UPC-E over many numbers: whenever a UPC-A number has a UPC-E form the
// encoder finds one that expands to exactly that number, and otherwise it
// returns the data.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "encoder_call.h"

namespace lintok::testing {
namespace {

// The published expansion of a 7-digit UPC-E form (number system, X1-X6).
std::string Expand(const std::string& e) {
  const std::string ns = e.substr(0, 1);
  switch (e[6]) {
    case '0':
    case '1':
    case '2':
      return ns + e.substr(1, 2) + e[6] + "0000" + e.substr(3, 3);
    case '3':
      return ns + e.substr(1, 3) + "00000" + e.substr(4, 2);
    case '4':
      return ns + e.substr(1, 4) + "00000" + e.substr(5, 1);
    default:
      return ns + e.substr(1, 5) + "0000" + e.substr(6, 1);
  }
}

// Whether some UPC-E form expands to `number`: each X6 fixes where the
// six UPC-E digits come from.
bool HasUpcEForm(const std::string& n) {
  const std::string candidates[] = {
      n.substr(0, 3) + n.substr(8, 3) + n[3],  // X6 = M3 of 0-2
      n.substr(0, 4) + n.substr(9, 2) + "3", n.substr(0, 5) + n.substr(10, 1) + "4",
      n.substr(0, 6) + n[10],  // X6 = P5 of 5-9
  };
  for (const std::string& e : candidates)
    if (Expand(e) == n) return true;
  return false;
}

char CheckDigit(const std::string& digits) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 3 : 1);
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

TEST(UpcEProperty, CompressesExactlyTheNumbersWithAForm) {
  std::mt19937 rng(11);
  auto digit = [&rng] { return static_cast<char>('0' + rng() % 10); };
  int with_form = 0;
  for (int round = 0; round < 20000; ++round) {
    // Expansions of random forms, some with one digit changed.
    std::string form = {static_cast<char>('0' + rng() % 2)};
    for (int i = 0; i < 6; ++i) form += digit();
    std::string number = Expand(form);
    if (rng() % 2 == 0) number[1 + rng() % 10] = digit();

    SCOPED_TRACE(number);
    const std::string text = Call(TTFTextB, LINTOK_B_UPCE, number);
    if (!HasUpcEForm(number)) {
      EXPECT_BYTES(text, number);
      continue;
    }
    ++with_form;
    ASSERT_EQ(text.size(), 12u);
    EXPECT_EQ(Expand(text.substr(0, 7)), number);
    EXPECT_EQ(text.substr(7, 4), "0000");
    EXPECT_EQ(text[11], CheckDigit(number));
  }
  EXPECT_GT(with_form, 5000);  // the samples reach both outcomes
}

}  // namespace
}  // namespace lintok::testing
