// Codabar, standard (mode 0) and CLSI (mode 1: 13 digits and a check digit).
// The start and stop letters A to D come from the data itself.
#include "alphabet.h"
#include "encoders.h"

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

// CLSI: counted from the left, digits at odd positions count twice.
int ClsiCheckDigit(Bytes digits) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 2 : 1);
  return (10 - sum % 10) % 10;
}

}  // namespace

void EncodeCodabar(int mode, Bytes data, Output out, Symbol& result) {
  const bool clsi = mode == 1;
  unsigned char start = 0;
  unsigned char stop = 0;
  Symbol chars;  // the data characters between start and stop
  for (std::size_t pos = 0; pos < data.size(); ++pos) {
    unsigned char c = Capital(data[pos]);
    int value = kValue[c];
    if (value >= kFirstLetter) {
      // A letter first is the start; later one ends the data, as its stop once
      // there is data, except right after the first byte.
      if (pos == 0) {
        start = c;
        continue;
      }
      if (pos >= 2 && !chars.empty()) stop = c;
      break;
    }
    if (value >= kFirstPunctuation && clsi) continue;
    if (value >= 0) chars.push(data[pos]);
  }
  if (chars.empty()) return result.assign(data);
  if (start == 0) start = 'A';
  if (stop == 0) stop = start;

  if (clsi) {
    chars.resize(kClsiDigits);
    while (chars.size() < kClsiDigits) chars.push('0');
    chars.push('0' + ClsiCheckDigit(chars.view()));
  }

  result.clear();
  result.push(start);
  result.append(chars.view());
  result.push(stop);
  if (out == Output::Text) return;
  for (unsigned char& c : result) c = static_cast<unsigned char>(kGlyphs[kValue[c]]);
}

}  // namespace lintok
