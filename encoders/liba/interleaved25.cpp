// SPDX-License-Identifier: Apache-2.0
// Interleaved 2 of 5: the font draws each pair of digits with one character.
// Modes: 0 no check digit, 1 USS modulo 10, 2 OPCC modulo 10.
// The symbology is that of ISO/IEC 16390; the USS check digit (weights 3 and
// 1) is the one that standard and AIM's USS for Interleaved 2 of 5 describe.
// The OPCC check digit (luhn.h) is in neither: it is the optical product
// code's own, kept as the libraries have always computed it.
#include "liba/encoders.h"
#include "liba/luhn.h"

namespace lintok {
namespace {

// The font character of each digit pair "00" to "99", one row per first digit.
// "00" is not the space character but 174.
constexpr unsigned char kPairGlyph[100] = {
    174, 33,  34,  35,  36,  37,  38,  39,  40,  41,   //
    42,  43,  44,  45,  46,  47,  48,  49,  50,  51,   //
    52,  53,  54,  55,  56,  57,  58,  59,  60,  61,   //
    62,  63,  64,  65,  66,  67,  68,  69,  70,  71,   //
    72,  73,  74,  75,  76,  77,  78,  79,  80,  81,   //
    82,  83,  84,  85,  86,  87,  88,  89,  90,  91,   //
    92,  93,  94,  95,  96,  97,  98,  99,  100, 101,  //
    102, 103, 104, 105, 106, 107, 108, 109, 110, 111,  //
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121,  //
    122, 123, 124, 125, 126, 166, 167, 168, 169, 170,  //
};
constexpr unsigned char kStartGlyph = 171;
constexpr unsigned char kStopGlyph = 172;

// USS: counted from the right, digits at odd positions weigh 3, the others 1.
// Taken in pairs from the right: the right digit of each weighs 3, the left 1.
int UssCheckDigit(Bytes digits) {
  int threes = 0;
  int ones = 0;
  std::size_t i = digits.size();
  for (; i >= 2; i -= 2) {
    threes += digits[i - 1] - '0';
    ones += digits[i - 2] - '0';
  }
  if (i == 1) threes += digits[0] - '0';
  return (10 - (3 * threes + ones) % 10) % 10;
}

}  // namespace

void EncodeInterleaved25(int mode, Bytes data, Output out, Symbol& result) {
  data = data.first(kMaxData);
  // Digits from index 1 on; index 0 holds the "0" that pads an odd count, and
  // the check digit may follow the digits.
  unsigned char padded[1 + kMaxData + 1];
  padded[0] = '0';
  std::size_t n = 1;
  for (unsigned char c : data)
    if (IsDigit(c)) padded[n++] = c;
  const Bytes digits{padded + 1, n - 1};
  if (digits.empty()) return result.assign(data);

  if (mode == 1) padded[n++] = static_cast<unsigned char>('0' + UssCheckDigit(digits));
  if (mode == 2) padded[n++] = static_cast<unsigned char>('0' + LuhnCheckDigit(digits));
  const Bytes even = n % 2 == 0 ? Bytes{padded, n} : Bytes{padded + 1, n - 1};

  Symbol::Writer w = result.Rewrite<kMaxData + 2>();
  if (out == Output::Text) return w.put(even);
  w.put(kStartGlyph);
  for (std::size_t i = 0; i < even.size(); i += 2)
    w.put(kPairGlyph[(even[i] - '0') * 10 + (even[i + 1] - '0')]);
  w.put(kStopGlyph);
}

}  // namespace lintok
