// SPDX-License-Identifier: Apache-2.0
// For random data in every symbology: the rule refuses it, or the font string
// the encoder makes of it reads back, symbol character by symbol character,
// as exactly that data with what the symbology adds (start and stop, check
// characters, Codabar's default letters, the GS1 identifier).
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "../libb/code128_values.h"
#include "check_call.h"
#include "encoder_call.h"

namespace lintok::testing {
namespace {

using Reading = std::optional<std::string>;

// The bytes that escapes \ddd (below 128; \000 is NUL, byte 128) stand for.
std::string Unescaped(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isdigit(static_cast<unsigned char>(s[i + 2])) &&
        std::isdigit(static_cast<unsigned char>(s[i + 3]))) {
      const int v = (s[i + 1] - '0') * 100 + (s[i + 2] - '0') * 10 + (s[i + 3] - '0');
      if (v < 128) {
        out.push_back(static_cast<char>(v == 0 ? 128 : v));
        i += 3;
        continue;
      }
    }
    out.push_back(s[i]);
  }
  return out;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// Full ASCII pairs (Code 3 of 9 and Code 93): shift character and a letter.
// `shifts` are the four shift characters in the order $ % / +.
Reading FullAscii(std::string_view symbols, std::string_view shifts) {
  std::string out;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    const std::size_t shift = shifts.find(symbols[i]);
    if (shift == std::string_view::npos) {
      out.push_back(symbols[i]);
      continue;
    }
    if (++i == symbols.size()) return std::nullopt;
    const int l = symbols[i];
    int c = -1;
    if (shift == 0 && l >= 'A' && l <= 'Z') c = l - 64;
    if (shift == 1 && l >= 'A' && l <= 'E') c = l - 38;
    if (shift == 1 && l >= 'F' && l <= 'J') c = l - 11;
    if (shift == 1 && l >= 'K' && l <= 'O') c = l + 16;
    if (shift == 1 && l >= 'P' && l <= 'T') c = l + 43;
    if (shift == 1 && l == 'U') c = 128;
    if (shift == 1 && l == 'V') c = '@';
    if (shift == 1 && l == 'W') c = '`';
    if (shift == 2 && l >= 'A' && l <= 'L') c = l - 32;
    if (shift == 2 && l == 'O') c = '/';
    if (shift == 2 && l == 'Z') c = ':';
    if (shift == 3 && l >= 'A' && l <= 'Z') c = l + 32;
    if (c < 0) return std::nullopt;
    out.push_back(static_cast<char>(c));
  }
  return out;
}

// Between a start and a stop character.
Reading Inner(const std::string& bars, char start, char stop) {
  if (bars.size() < 2 || bars.front() != start || bars.back() != stop) return std::nullopt;
  return bars.substr(1, bars.size() - 2);
}

// A reading with its last character (a check character) taken off.
Reading WithoutLast(Reading r) {
  if (!r || r->empty()) return std::nullopt;
  r->pop_back();
  return r;
}

// EAN/UPC digits from the font characters, the human-readable ones included.
Reading EanUpc(int code, const std::string& bars) {
  std::string digits;
  for (unsigned char c : bars) {
    if (c >= '!' && c <= '*')
      digits.push_back(static_cast<char>('0' + (c - '!')));  // EAN-13 first
    else if (c >= '+' && c <= 'R')
      digits.push_back(static_cast<char>('0' + (c - '+') % 10));
    else if (c >= 'S' && c <= '\\')
      digits.push_back(static_cast<char>('0' + (c - 'S')));
    else if (c >= ']' && c <= 'f' && code == 4)
      digits.push_back(static_cast<char>('0' + (c - ']')));
    else if (c >= 'g' && c <= 'p' && code == 4)
      digits.push_back(static_cast<char>('0' + (c - 'g')));
    else if (std::string_view("{|}~]^_`abcdefghijklmnop").find(static_cast<char>(c)) ==
             std::string_view::npos)
      return std::nullopt;
  }
  return digits;
}

// Code 128 values read as data bytes: characters (NUL as 128), and FNC1,
// FNC2 and FNC3 as the bytes that stand for them; FNC4, SHIFT and subset
// changes give none.
Reading Code128(const std::string& bars) {
  const std::optional<std::vector<int>> values = ValuesOf(bars);
  if (!values || values->size() < 3 || values->front() < 103 || values->back() != 106)
    return std::nullopt;
  int subset = values->front() - 103;  // 0 A, 1 B, 2 C
  std::string out;
  auto character = [](int set, int v) {
    return static_cast<char>(set == 1 || v < 64 ? v + 32 : v == 64 ? 128 : v - 64);
  };
  for (std::size_t i = 1; i + 2 < values->size(); ++i) {
    const int v = (*values)[i];
    if (v == 102)
      out.push_back('\x87');
    else if (subset == 2 && v < 100)
      out += std::to_string(v / 10) + std::to_string(v % 10);
    else if (subset == 2)
      subset = v == 100 ? 1 : 0;
    else if (v < 96)
      out.push_back(character(subset, v));
    else if (v == 96)
      out.push_back('\x81');
    else if (v == 97)
      out.push_back('\x82');
    else if (v == 98 && i + 3 < values->size())
      out.push_back(character(1 - subset, (*values)[++i]));
    else if (v == 99)
      subset = 2;
    else if ((v == 100 && subset == 0) || (v == 101 && subset == 1))
      subset = 1 - subset;
  }
  return out;
}

// What a reader gets from the font string of `code`.
Reading Read(int library, int code, const std::string& bars) {
  if (library == 0) {
    switch (code) {
      case 1:
      case 2: {
        Reading r = Inner(bars, '<', '>');
        if (r)
          for (char& c : *r) c = c == '=' ? ' ' : c;
        return code == 2 ? WithoutLast(r ? Reading(Upper(*r)) : r) : r ? Reading(Upper(*r)) : r;
      }
      case 3:
      case 4: {
        Reading r = Inner(bars, '<', '>');
        if (r)
          for (char& c : *r) c = c == '=' ? ' ' : c;
        if (code == 4) r = WithoutLast(r);
        return r ? FullAscii(*r, "$%/+") : r;
      }
      case 5:
      case 6:
      case 7: {
        Reading r = Inner(bars, '\xab', '\xac');
        if (!r) return r;
        std::string digits;
        for (unsigned char c : *r) {
          const int v = c == 174 ? 0 : c >= 166 && c <= 170 ? c - 71 : c - 32;
          digits += std::to_string(v / 10) + std::to_string(v % 10);
        }
        return code == 5 ? Reading(digits) : WithoutLast(digits);
      }
      case 8: {
        Reading r = WithoutLast(WithoutLast(Inner(bars, '{', '}')));
        if (!r) return r;
        static constexpr std::string_view kAlphabet =
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijk";
        static constexpr std::string_view kSymbols =
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%\x11\x12\x13\x14";
        for (char& c : *r) c = kSymbols[kAlphabet.find(c)];
        return FullAscii(*r, "\x11\x12\x13\x14");
      }
      case 9:
      case 10: {
        std::string symbols;
        for (char c : bars) {
          const std::size_t v = std::string_view("0123456789:;<=>?ABCD").find(c);
          if (v == std::string_view::npos) return std::nullopt;
          symbols.push_back("0123456789-$:/.+ABCD"[v]);
        }
        if (code == 10 && symbols.size() > 2) symbols.erase(symbols.size() - 2, 1);
        return symbols;
      }
      default:
        return WithoutLast(Inner(bars, '<', '>'));
    }
  }
  return code <= 4 ? EanUpc(code, bars) : Code128(bars);
}

bool IsLetterAD(char c) { return (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd'); }

// What the reading must be for accepted data; `read` gives the check
// characters, which the encoder tests check.
std::string Expected(int library, int code, const std::string& data, const std::string& read) {
  if (library == 0) {
    switch (code) {
      case 1:
      case 2:
        return Upper(data);
      case 3:
      case 4:
      case 8:
        return Unescaped(data);
      case 9:
      case 10: {
        std::string middle = data;
        char start = 'A';
        if (IsLetterAD(middle.front()))
          start = static_cast<char>(Upper(middle.substr(0, 1))[0]), middle.erase(0, 1);
        char stop = start;
        if (data.size() >= 3 && IsLetterAD(middle.back()))
          stop = Upper(middle.substr(middle.size() - 1))[0], middle.pop_back();
        return start + middle + stop;
      }
      default:
        return data;
    }
  }
  const char check = read.empty() ? '?' : read.back();
  switch (code) {
    case 1:
      return data.size() == 13 ? data : data + check;
    case 2:
      return data.size() == 8 ? data : data + check;
    case 3:
      return data.size() == 12 ? data : data + check;
    case 4:  // the number system, the six UPC-E digits and the check digit
      return data.substr(0, 7) + check;
    case 5:
      return "\x87"
             "01" +
             (data.size() == 14 ? data : data + check);
    case 6:
      return "\x87"
             "00" +
             (data.size() == 18 ? data : (data.size() == 16 ? "3" : "") + data + check);
    default: {
      std::string expected;
      for (unsigned char c : code == 7 ? data : Unescaped(data))
        if (c < 131 || c > 134) expected.push_back(static_cast<char>(c));
      return expected;
    }
  }
}

// Random data with the characters a symbology takes and some it has not.
std::string RandomData(std::mt19937& rng, int library, int code) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const bool digits_only =
      (library == 0 && code >= 5 && code != 8 && code != 9) || (library == 1 && code <= 6);
  std::string data;
  const int length = library == 1 && code <= 6 ? pick(5, 19) : pick(1, library == 0 ? 20 : 40);
  for (int i = 0; i < length; ++i) {
    const int kind = pick(0, 99);
    if (kind < (digits_only ? 92 : 40))
      data.push_back(static_cast<char>(pick('0', '9')));
    else if (kind < 70)
      data.push_back(static_cast<char>(pick(' ', 'z')));
    else if (kind < 85)
      data.push_back(static_cast<char>(pick('A', 'D')));
    else if (kind < 90)
      data.push_back(static_cast<char>(pick(1, 31)));
    else if (kind < 93)
      data += "\\0" + std::to_string(pick(10, 99));
    else if (kind < 98)
      data.push_back(static_cast<char>(pick(128, 135)));
    else
      data.push_back(static_cast<char>(pick(136, 255)));
  }
  // Retail numbers often come with their check digit: sometimes the right one.
  if (library == 1 && code <= 6 && pick(0, 1) == 0) {
    char encoder_data[LINTOK_CHECK_DATA_SIZE];
    for (char d = '0'; d <= '9'; ++d) {
      std::string with = data + d;
      if (LintokCheckData(library, code, with.data(), static_cast<uint32_t>(with.size()),
                          encoder_data, nullptr) == 1)
        return with;
    }
  }
  return data;
}

TEST(CheckProperty, AcceptedDataReadsBackExactly) {
  std::mt19937 rng(22);
  for (int library = 0; library <= 1; ++library) {
    for (int code = 1; code <= (library == 0 ? 11 : 10); ++code) {
      int accepted = 0, refused = 0;
      for (int n = 0; n < 4000; ++n) {
        std::string data = RandomData(rng, library, code);
        if (library == 1 && code == 4 && n % 2 == 0)
          data = data.substr(0, 7 + n % 4 / 2);  // UPC-E forms
        const CheckResult verdict = CheckData(library, code, data);
        if (!verdict.accepted) {
          ++refused;
          EXPECT_FALSE(verdict.reason.empty());
          continue;
        }
        ++accepted;
        const std::string bars = Call(library == 0 ? TTFBarA : TTFBarB, code, verdict.encoder_data);
        const Reading read = Read(library, code, bars);
        ASSERT_TRUE(read) << library << ":" << code << " " << ::testing::PrintToString(data);
        ASSERT_EQ(*read, Expected(library, code, data, *read))
            << library << ":" << code << " " << ::testing::PrintToString(data);
      }
      // Both ways are taken in every symbology.
      EXPECT_GT(accepted, 0) << library << ":" << code;
      EXPECT_GT(refused, 0) << library << ":" << code;
    }
  }
}

}  // namespace
}  // namespace lintok::testing
