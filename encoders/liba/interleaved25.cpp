// Interleaved 2 of 5: the font draws each pair of digits with one character.
// Modes: 0 no check digit, 1 USS modulo 10, 2 OPCC modulo 10.
#include "encoders.h"
#include "luhn.h"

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
int UssCheckDigit(Bytes digits) {
  int sum = 0;
  int weight = 3;
  for (std::size_t i = digits.size(); i-- > 0;) {
    sum += (digits[i] - '0') * weight;
    weight = 4 - weight;
  }
  return (10 - sum % 10) % 10;
}

}  // namespace

void EncodeInterleaved25(int mode, Bytes data, Output out, Symbol& result) {
  // Digits from index 1 on; index 0 holds the "0" that pads an odd count.
  Symbol padded;
  padded.push('0');
  for (unsigned char c : data)
    if (IsDigit(c)) padded.push(c);
  Bytes digits{padded.data() + 1, padded.size() - 1};
  if (digits.empty()) return result.assign(data);

  if (mode == 1) padded.push('0' + UssCheckDigit(digits));
  if (mode == 2) padded.push('0' + LuhnCheckDigit(digits));
  Bytes even = padded.size() % 2 == 0 ? padded.view() : Bytes{padded.data() + 1, padded.size() - 1};

  result.clear();
  if (out == Output::Text) return result.assign(even);
  result.push(kStartGlyph);
  for (std::size_t i = 0; i < even.size(); i += 2)
    result.push(kPairGlyph[(even[i] - '0') * 10 + (even[i + 1] - '0')]);
  result.push(kStopGlyph);
}

}  // namespace lintok
