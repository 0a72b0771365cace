// MSI Plessey with one modulo 10 check digit. The font draws each digit, the
// start pattern at "<" and the stop pattern at ">".
#include "encoders.h"
#include "luhn.h"

namespace lintok {
namespace {

constexpr std::size_t kMinDigits = 3;
constexpr std::size_t kMaxDigits = 15;
constexpr unsigned char kStartGlyph = '<';
constexpr unsigned char kStopGlyph = '>';

}  // namespace

void EncodeMsi(int /*mode*/, Bytes data, Output out, Symbol& result) {
  Symbol digits;
  for (unsigned char c : data)
    if (IsDigit(c)) digits.push(c);
  if (digits.size() < kMinDigits || digits.size() > kMaxDigits) return result.assign(data);
  digits.push('0' + LuhnCheckDigit(digits.view()));

  result.clear();
  if (out == Output::Text) return result.assign(digits.view());
  result.push(kStartGlyph);
  result.append(digits.view());
  result.push(kStopGlyph);
}

}  // namespace lintok
