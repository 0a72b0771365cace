// SPDX-License-Identifier: Apache-2.0
// Every Code 128 symbol reads back as its data: the font string decodes to
// values, the values have a start, a valid modulo-103 check and the stop, and
// a reader walking the values (subset changes, SHIFT, pairs in C) gets the
// data characters in order.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "code128_values.h"
#include "encoder_call.h"

namespace lintok::testing {
namespace {

constexpr int kShift = 98, kCodeC = 99, kCodeB = 100, kCodeA = 101, kStartA = 103, kStop = 106;
enum Subset { kA, kB, kC };

// A data character of subset A or B; NUL as 128.
std::optional<unsigned char> CharacterOf(int subset, int value) {
  if (value >= 96) return std::nullopt;
  if (subset == kB) return static_cast<unsigned char>(value + 32);
  if (value < 64) return static_cast<unsigned char>(value + 32);
  return static_cast<unsigned char>(value == 64 ? 128 : value - 64);
}

// The data characters that a reader gets from the data values of a symbol
// (between the start and the check); function codes give none.
std::optional<std::string> ReadData(const std::vector<int>& values) {
  int subset = values.front() - kStartA;
  std::string data;
  const std::size_t end = values.size() - 2;
  for (std::size_t i = 1; i < end; ++i) {
    const int v = values[i];
    if (v >= kStartA) return std::nullopt;
    if (subset == kC) {
      if (v < 100) {
        data.push_back(static_cast<char>('0' + v / 10));
        data.push_back(static_cast<char>('0' + v % 10));
      } else if (v == kCodeB) {
        subset = kB;
      } else if (v == kCodeA) {
        subset = kA;
      }
      continue;
    }
    if (v == kShift) {
      if (i + 1 == end) break;  // a SHIFT at the end of the data shifts nothing
      std::optional<unsigned char> c = CharacterOf(subset == kA ? kB : kA, values[++i]);
      if (!c) return std::nullopt;
      data.push_back(static_cast<char>(*c));
    } else if (v == kCodeC) {
      subset = kC;
    } else if (v == kCodeB && subset == kA) {
      subset = kB;
    } else if (v == kCodeA && subset == kB) {
      subset = kA;
    } else if (std::optional<unsigned char> c = CharacterOf(subset, v)) {
      data.push_back(static_cast<char>(*c));
    }
  }
  return data;
}

// Random data of up to 96 bytes with the characters it stands for: runs of
// digits, controls, NUL, characters of A only and of B only, function and
// subset codes, skipped bytes and, where the start is fixed, escapes.
struct Sample {
  std::string data;
  std::string characters;
};

Sample RandomSample(std::mt19937& rng, bool escapes) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Sample s;
  const std::size_t length = static_cast<std::size_t>(pick(1, 96));
  while (s.data.size() < length) {
    std::string token;
    std::string characters;
    switch (pick(0, 9)) {
      case 0:
      case 1:
        for (int n = pick(1, 9); n > 0; --n) token.push_back(static_cast<char>(pick('0', '9')));
        characters = token;
        break;
      case 2:
        token = characters = std::string(1, static_cast<char>(pick(1, 31)));
        break;
      case 3: {
        int c = pick(32, 95);
        if (c == '\\' || (c >= '0' && c <= '9')) c = 'Q';
        token = characters = std::string(1, static_cast<char>(c));
        break;
      }
      case 4:
      case 5:
        token = characters = std::string(1, static_cast<char>(pick(96, 127)));
        break;
      case 6:
        token = characters = std::string(1, '\x80');
        break;
      case 7:
        token = std::string(1, static_cast<char>(pick(129, 135)));
        break;
      case 8:
        token = std::string(1, static_cast<char>(pick(136, 255)));
        break;
      default:
        if (escapes) {
          const int value = pick(0, 127);
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\%03d", value);
          token = escape;
          characters = std::string(1, static_cast<char>(value == 0 ? 128 : value));
        } else {
          token = characters = "\\";
        }
        break;
    }
    if (s.data.size() + token.size() > length) continue;
    s.data += token;
    s.characters += characters;
  }
  return s;
}

std::string Printable(const std::string& s) {
  std::string out;
  for (unsigned char c : s)
    if (c >= 32 && c < 128) out.push_back(static_cast<char>(c));
  return out;
}

TEST(Code128Scan, EverySymbolReadsAsItsData) {
  std::mt19937 rng(128);
  for (int round = 0; round < 3000; ++round) {
    for (int code = 7; code <= 10; ++code) {
      const Sample s = RandomSample(rng, code != 7);
      SCOPED_TRACE("code " + std::to_string(code) + ", data \"" + Escaped(s.data) + "\"");

      const std::optional<std::vector<int>> values = ValuesOf(Call(TTFBarB, code, s.data));
      ASSERT_TRUE(values.has_value()) << "a byte that draws no value";
      ASSERT_GE(values->size(), 3u);
      const int start = values->front();
      if (code != 7) {
        EXPECT_EQ(start, kStartA + code - 8);
      }
      ASSERT_GE(start, kStartA);
      ASSERT_LE(start, kStartA + 2);
      EXPECT_EQ(values->back(), kStop);
      int sum = start;
      for (std::size_t i = 1; i + 2 < values->size(); ++i)
        sum += (*values)[i] * static_cast<int>(i);
      EXPECT_EQ((*values)[values->size() - 2], sum % 103) << "check value";

      const std::optional<std::string> read = ReadData(*values);
      ASSERT_TRUE(read.has_value()) << "values a reader cannot walk";
      EXPECT_BYTES(*read, s.characters);
      EXPECT_BYTES(Call(TTFTextB, code, s.data), Printable(s.characters));
    }
  }
}

}  // namespace
}  // namespace lintok::testing
