// SPDX-License-Identifier: Apache-2.0
// Codabar, standard (mode 0) and CLSI (mode 1: 13 digits and a check digit).
// The start and stop letters A to D come from the data itself.
// The symbology is that of EN 798 and AIM's USS for Codabar, which define no
// check character; the CLSI check digit (library numbers of 13 digits) is not
// in them and is computed as the libraries have always done.
#include "liba/alphabet.h"
#include "liba/encoders.h"

namespace lintok {
namespace {

// Symbol value v is the symbol kSymbols[v] and is drawn by the font character kGlyphs[v].
constexpr char kSymbols[] = "0123456789-$:/.+ABCD";
constexpr char kGlyphs[] = "0123456789:;<=>?ABCD";
constexpr Positions kValue = PositionsIn(kSymbols);
constexpr int kFirstPunctuation = 10;  // "-" to "+" are values 10 to 15
constexpr int kFirstLetter = 16;       // start/stop "A" to "D" are values 16 to 19

constexpr std::size_t kClsiDigits = 13;

constexpr unsigned char Capital(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// The value of each byte, the start/stop letters in either case; -1 for the
// bytes that are ignored, which in CLSI include the punctuation.
constexpr Positions ValuesOfBytes(bool clsi) {
  Positions values{};
  for (std::size_t c = 0; c < values.size(); ++c) {
    const int value = kValue[Capital(static_cast<unsigned char>(c))];
    const bool punctuation = value >= kFirstPunctuation && value < kFirstLetter;
    values[c] = static_cast<std::int8_t>(clsi && punctuation ? -1 : value);
  }
  return values;
}
constexpr Positions kStandardValueOf = ValuesOfBytes(false);
constexpr Positions kClsiValueOf = ValuesOfBytes(true);

// CLSI: counted from the left, digits at odd positions count twice.
int ClsiCheckDigit(const unsigned char* digits) {
  static_assert(kClsiDigits % 2 == 1);
  int sum = 0;
  for (std::size_t i = 0; i + 1 < kClsiDigits; i += 2)
    sum += 2 * (digits[i] - '0') + (digits[i + 1] - '0');
  sum += 2 * (digits[kClsiDigits - 1] - '0');
  return (10 - sum % 10) % 10;
}

// The value of the first start/stop letter in `data`; -1 when there is none.
int FirstLetter(Bytes data, const Positions& value_of) {
  for (unsigned char c : data)
    if (value_of[c] >= kFirstLetter) return value_of[c];
  return -1;
}

}  // namespace

void EncodeCodabar(int mode, Bytes data, Output out, Symbol& result) {
  const bool clsi = mode == 1;
  data = data.first(kMaxData);
  const Positions& value_of = clsi ? kClsiValueOf : kStandardValueOf;
  // The text shows the symbols, the font string their glyphs; digits are
  // themselves in both.
  const char* const drawn = out == Output::Text ? kSymbols : kGlyphs;
  const std::size_t kept = clsi ? kClsiDigits : kMaxData;
  int start = -1;
  int stop = -1;
  // The data characters between start and stop, as drawn.
  unsigned char chars[kMaxData];
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < data.size(); ++pos) {
    const int value = value_of[data[pos]];
    if (value < 0) continue;
    if (value >= kFirstLetter) {
      // A letter first is the start; later one ends the data, as its stop once
      // there is data, except right after the first byte.
      if (pos == 0) {
        start = value;
        continue;
      }
      if (pos >= 2 && n > 0) stop = value;
      break;
    }
    chars[n++] = static_cast<unsigned char>(drawn[value]);
    if (n == kept) {
      // Characters past these are cut: only a letter after them, the stop, can matter.
      stop = FirstLetter({data.begin() + pos + 1, data.size() - pos - 1}, value_of);
      break;
    }
  }
  if (n == 0) return result.assign(data);
  if (start < 0) start = kFirstLetter;  // "A"
  if (stop < 0) stop = start;

  if (clsi) {
    // 13 digits, filled with "0" (or cut above), and the check digit.
    static_assert(kClsiDigits + 1 <= kMaxData);
    for (; n < kClsiDigits; ++n) chars[n] = '0';
    chars[n++] = static_cast<unsigned char>('0' + ClsiCheckDigit(chars));
  }

  Symbol::Writer w = result.Rewrite<kMaxData + 2>();
  w.put(drawn[start]);
  w.put(Bytes{chars, n});
  w.put(drawn[stop]);
}

}  // namespace lintok
