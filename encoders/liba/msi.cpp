// SPDX-License-Identifier: Apache-2.0
// MSI Plessey with one modulo 10 check digit (luhn.h). No ISO/IEC or AIM
// standard covers MSI Plessey; the check digit is the usual single modulo 10
// one. The font draws each digit, the start pattern at "<" and the stop
// pattern at ">".
#include "liba/encoders.h"
#include "liba/luhn.h"

namespace lintok {
namespace {

constexpr std::size_t kMinDigits = 3;
constexpr std::size_t kMaxDigits = 15;
constexpr unsigned char kStartGlyph = '<';
constexpr unsigned char kStopGlyph = '>';

}  // namespace

void EncodeMsi(Bytes data, Output out, Symbol& result) {
  data = data.first(kMaxData);
  unsigned char digits[kMaxData];
  std::size_t n = 0;
  for (unsigned char c : data)
    if (IsDigit(c)) digits[n++] = c;
  if (n < kMinDigits || n > kMaxDigits) return result.assign(data);

  Symbol::Writer w = result.Rewrite<kMaxDigits + 3>();
  if (out == Output::Bars) w.put(kStartGlyph);
  w.put(Bytes{digits, n});
  w.put('0' + LuhnCheckDigit({digits, n}));
  if (out == Output::Bars) w.put(kStopGlyph);
}

}  // namespace lintok
