// Code 93 in its full ASCII form, with the two check characters C and K.
#include "alphabet.h"
#include "encoders.h"
#include "escapes.h"

namespace lintok {
namespace {

// Symbol value v is written kSymbols[v] and drawn by the font character
// kGlyphs[v]. Values 43 to 46 are the shift symbols ($), (%), (/) and (+),
// written "a" to "d" here so that they differ from the characters "$%/+".
constexpr char kSymbols[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%abcd";
constexpr char kGlyphs[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijk";
constexpr Positions kValue = PositionsIn(kSymbols);
constexpr unsigned char kStartGlyph = '{';
constexpr unsigned char kStopGlyph = '}';
constexpr int kModulus = 47;
constexpr int kWeightsC = 20;  // check C weighs the symbols 1 to 20 from the right, repeating
constexpr int kWeightsK = 15;  // check K, over the symbols and C, weighs 1 to 15

// The symbols of each byte 0 to 127, 16 bytes a row; "a" to "d" are the shifts.
// Byte 0 stands for NUL, which the data carries as byte 128.
constexpr char kFullAscii[128][3] = {
    "bU", "aA", "aB", "aC", "aD", "aE", "aF", "aG", "aH", "aI", "aJ", "aK", "aL", "aM", "aN", "aO",
    "aP", "aQ", "aR", "aS", "aT", "aU", "aV", "aW", "aX", "aY", "aZ", "bA", "bB", "bC", "bD", "bE",
    " ",  "cA", "cB", "cC", "$",  "%",  "cF", "cG", "cH", "cI", "cJ", "+",  "cL", "-",  ".",  "/",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "cZ", "bF", "bG", "bH", "bI", "bJ",
    "bV", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "bK", "bL", "bM", "bN", "bO",
    "bW", "dA", "dB", "dC", "dD", "dE", "dF", "dG", "dH", "dI", "dJ", "dK", "dL", "dM", "dN", "dO",
    "dP", "dQ", "dR", "dS", "dT", "dU", "dV", "dW", "dX", "dY", "dZ", "bP", "bQ", "bR", "bS", "bT",
};
constexpr unsigned char kNul = 128;

// Sum of value times weight, the rightmost symbol weighing 1, modulo 47.
unsigned char CheckValue(const Symbol& values, int weights) {
  int sum = 0;
  int weight = 1;
  for (std::size_t i = values.size(); i-- > 0;) {
    sum += values[i] * weight;
    weight = weight == weights ? 1 : weight + 1;
  }
  return static_cast<unsigned char>(sum % kModulus);
}

}  // namespace

void EncodeCode93(int /*mode*/, Bytes data, Output out, Symbol& result) {
  // Bytes above 128 are dropped before the escapes are decoded; 128 is NUL.
  Symbol kept;
  for (unsigned char c : data) {
    if (c < kNul) kept.push(c);
    if (c == kNul) kept.push(0);
  }
  if (kept.empty()) return result.assign(data);
  Symbol decoded;
  DecodeEscapes(kept.view(), decoded);

  result.clear();
  if (out == Output::Text) return KeepPrintable(decoded.view(), result);

  Symbol values;
  for (unsigned char c : decoded) {
    if (c > kNul) continue;  // decoding yields at most 128
    for (const char* s = kFullAscii[c == kNul ? 0 : c]; *s != '\0'; ++s)
      values.push(kValue[static_cast<unsigned char>(*s)]);
  }
  values.push(CheckValue(values, kWeightsC));
  values.push(CheckValue(values, kWeightsK));

  result.push(kStartGlyph);
  for (unsigned char v : values) result.push(kGlyphs[v]);
  result.push(kStopGlyph);
}

}  // namespace lintok
