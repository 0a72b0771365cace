// SPDX-License-Identifier: Apache-2.0
// EAN-13, EAN-8, UPC-A and UPC-E for the font EANUPCMB, as ISO/IEC 15420
// defines them; the check digit is that of the GS1 General Specifications,
// 7.9 (mod10.h).
#include <algorithm>
#include <cstring>

#include "libb/encoders.h"
#include "libb/mod10.h"
#include "libb/upce.h"

namespace lintok {
namespace {

enum Code {
  kEan13 = LINTOK_B_EAN13,
  kEan8 = LINTOK_B_EAN8,
  kUpcA = LINTOK_B_UPCA,
  kUpcE = LINTOK_B_UPCE
};

// Longer EAN/UPC data is refused with the empty string.
constexpr std::size_t kMaxRetailData = 16;

// Bar characters of the digits 0-9: left half odd parity (set A), left half
// even parity (set B), right half (set C).
constexpr char kSetA[] = "+,-./01234";
constexpr char kSetB[] = "56789:;<=>";
constexpr char kSetC[] = "?@ABCDEFGH";

// First characters of the ranges holding one character per digit 0-9.
constexpr unsigned char kUpcAFirstDigit = 'I';   // set-A pattern of UPC-A's first digit
constexpr unsigned char kUpcALastDigit = 'S';    // set-C pattern of UPC-A's check digit
constexpr unsigned char kUpcSmallLeft = ']';     // number system, printed left of a UPC symbol
constexpr unsigned char kUpcSmallRight = 'g';    // check digit, printed right of a UPC symbol
constexpr unsigned char kEan13FirstDigit = '!';  // printed left of an EAN-13 symbol

constexpr char kLeftGuard = '{';
constexpr char kCentreGuard = '|';
constexpr char kRightGuard = '}';
constexpr char kUpcEEndGuard = '~';

// Sets of the six left-half digits of EAN-13 by first digit; 0 = A, 1 = B.
constexpr unsigned char kEan13Parity[10][6] = {
    {0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 1, 1}, {0, 0, 1, 1, 0, 1}, {0, 0, 1, 1, 1, 0},
    {0, 1, 0, 0, 1, 1}, {0, 1, 1, 0, 0, 1}, {0, 1, 1, 1, 0, 0}, {0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 1, 0}, {0, 1, 1, 0, 1, 0},
};

// Sets of the six UPC-E digits by check digit, number system 0; number
// system 1 takes the complement.
constexpr unsigned char kUpcEParity[10][6] = {
    {1, 1, 1, 0, 0, 0}, {1, 1, 0, 1, 0, 0}, {1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 0, 1},
    {1, 0, 1, 1, 0, 0}, {1, 0, 0, 1, 1, 0}, {1, 0, 0, 0, 1, 1}, {1, 0, 1, 0, 1, 0},
    {1, 0, 1, 0, 0, 1}, {1, 0, 0, 1, 0, 1},
};

constexpr unsigned Digit(unsigned char c) { return c - '0'; }

// Copies the first `length` of the `n` kept digits, padding with '0' on the right.
void TakeDigits(const unsigned char* kept, std::size_t n, std::size_t length, unsigned char* to) {
  const std::size_t copied = std::min(n, length);
  std::memcpy(to, kept, copied);
  std::memset(to + copied, '0', length - copied);
}

// Working string of EAN-13, EAN-8 and UPC-A: the body and its check digit.
std::size_t Normalise(const unsigned char* kept, std::size_t n, std::size_t body,
                      unsigned char* working) {
  TakeDigits(kept, n, body, working);
  working[body] = Mod10CheckDigit(working, body);
  return body + 1;
}

// UPC-E working string: the 7-digit UPC-E form, "0000", the check digit of
// its expansion. False when the data is a UPC-A number without a UPC-E form.
bool NormaliseUpcE(unsigned char* kept, std::size_t n, unsigned char* working) {
  if (n > 0 && kept[0] >= '2') kept[0] = '0';  // number system 0 or 1
  UpcENumber compressed;
  if (n <= compressed.size()) {
    TakeDigits(kept, n, compressed.size(), compressed.data());
  } else {
    UpcANumber number;
    TakeDigits(kept, n, number.size(), number.data());
    if (!CompressUpcE(number, compressed)) return false;
  }
  const UpcANumber expanded = ExpandUpcE(compressed);
  std::memcpy(working, compressed.data(), compressed.size());
  std::memset(working + 7, '0', 4);
  working[11] = Mod10CheckDigit(expanded.data(), expanded.size());
  return true;
}

void PushDigit(const char* set, unsigned char c, Symbol& out) { out.push(set[Digit(c)]); }

void PushRange(unsigned char first, unsigned char c, Symbol& out) {
  out.push(static_cast<unsigned char>(first + Digit(c)));
}

// Left-half digits in the sets of a parity row; `flip` swaps A and B.
void PushParity(const unsigned char* digits, const unsigned char* row, bool flip, Symbol& out) {
  for (int i = 0; i < 6; ++i) PushDigit((row[i] != 0) != flip ? kSetB : kSetA, digits[i], out);
}

void PushSet(const char* set, const unsigned char* digits, std::size_t n, Symbol& out) {
  for (std::size_t i = 0; i < n; ++i) PushDigit(set, digits[i], out);
}

void Ean13Bars(const unsigned char* w, Symbol& out) {
  PushRange(kEan13FirstDigit, w[0], out);
  out.push(kLeftGuard);
  PushParity(w + 1, kEan13Parity[Digit(w[0])], false, out);
  out.push(kCentreGuard);
  PushSet(kSetC, w + 7, 6, out);
  out.push(kRightGuard);
}

void Ean8Bars(const unsigned char* w, Symbol& out) {
  out.push(kLeftGuard);
  PushSet(kSetA, w, 4, out);
  out.push(kCentreGuard);
  PushSet(kSetC, w + 4, 4, out);
  out.push(kRightGuard);
}

void UpcABars(const unsigned char* w, Symbol& out) {
  PushRange(kUpcSmallLeft, w[0], out);
  out.push(kLeftGuard);
  PushRange(kUpcAFirstDigit, w[0], out);
  PushSet(kSetA, w + 1, 5, out);
  out.push(kCentreGuard);
  PushSet(kSetC, w + 6, 5, out);
  PushRange(kUpcALastDigit, w[11], out);
  out.push(kRightGuard);
  PushRange(kUpcSmallRight, w[11], out);
}

void UpcEBars(const unsigned char* w, Symbol& out) {
  PushRange(kUpcSmallLeft, w[0], out);
  out.push(kLeftGuard);
  PushParity(w + 1, kUpcEParity[Digit(w[11])], w[0] == '1', out);
  out.push(kUpcEEndGuard);
  PushRange(kUpcSmallRight, w[11], out);
}

}  // namespace

void EncodeEanUpc(int code, Bytes data, Output out, Symbol& result) {
  result.clear();
  if (data.empty() || data.size() > kMaxRetailData) return;
  if (code < kEan13 || code > kUpcE) return result.assign(data);

  unsigned char kept[kMaxRetailData];
  std::size_t n = 0;
  for (unsigned char c : data)
    if (IsDigit(c)) kept[n++] = c;
  // UPC-E reads data without digits as 0000000.
  if (n == 0 && code != kUpcE) return result.assign(data);

  unsigned char working[13];
  std::size_t length = 12;
  switch (code) {
    case kEan13:
      length = Normalise(kept, n, 12, working);
      break;
    case kEan8:
      length = Normalise(kept, n, 7, working);
      break;
    case kUpcA:
      length = Normalise(kept, n, 11, working);
      break;
    default:
      if (!NormaliseUpcE(kept, n, working)) return result.assign(data);
      break;
  }

  if (out == Output::Text) return result.assign({working, length});
  switch (code) {
    case kEan13:
      return Ean13Bars(working, result);
    case kEan8:
      return Ean8Bars(working, result);
    case kUpcA:
      return UpcABars(working, result);
    default:
      return UpcEBars(working, result);
  }
}

}  // namespace lintok
