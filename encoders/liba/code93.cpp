// SPDX-License-Identifier: Apache-2.0
// Code 93 in its full ASCII form, with the two check characters C and K, as
// AIM's Uniform Symbology Specification for Code 93 gives them: modulo 47,
// C weighing the symbols 1 to 20 from the right, K 1 to 15, and the full
// ASCII pairs of its shift characters.
#include <array>
#include <cassert>
#include <cstdint>

#include "frame/escapes.h"
#include "liba/alphabet.h"
#include "liba/encoders.h"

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
constexpr unsigned kWeightsC = 20;  // check C weighs the symbols 1 to 20 from the right, repeating
constexpr unsigned kWeightsK = 15;  // check K, over the symbols and C, weighs 1 to 15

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

// The symbols of each byte 0 to 128 (128 as NUL, like 0): one or two, as
// values and as the font characters that draw them.
struct FullAsciiSymbols {
  unsigned char values[2];
  unsigned char glyphs[2];
  unsigned char count;
};
constexpr std::array<FullAsciiSymbols, kNul + 1> kFullAsciiSymbols = [] {
  std::array<FullAsciiSymbols, kNul + 1> table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    const char* s = kFullAscii[c == kNul ? 0 : c];
    std::size_t count = 0;
    for (; s[count] != '\0'; ++count) {
      const auto value = static_cast<unsigned char>(kValue[static_cast<unsigned char>(s[count])]);
      table[c].values[count] = value;
      table[c].glyphs[count] = static_cast<unsigned char>(kGlyphs[value]);
    }
    table[c].count = static_cast<unsigned char>(count);
  }
  return table;
}();

// Two symbols at most for each data byte.
constexpr std::size_t kMaxSymbols = 2 * kMaxData;

// A check's weights by place, for the symbols at the start of an array of
// kMaxSymbols: with n symbols, the one at index i weighs the entry at
// kMaxSymbols - n + i. Counted from the right they run `first`, ... up to the
// cycle's length and start again at 1; the entries past kMaxSymbols, which
// meet the empty places after the symbols, are 0.
using Weight = std::int16_t;
constexpr std::array<Weight, 2 * kMaxSymbols> Weights(unsigned cycle, unsigned first) {
  std::array<Weight, 2 * kMaxSymbols> weights{};
  for (std::size_t j = 0; j < kMaxSymbols; ++j) {
    const std::size_t from_right = kMaxSymbols - 1 - j;
    weights[j] = static_cast<Weight>((from_right + first - 1) % cycle + 1);
  }
  return weights;
}
// C weighs the symbols 1 to 20 from the right; K weighs C, which comes last,
// as 1 and the symbols from 2 on, in a cycle of 15.
constexpr std::array<Weight, 2 * kMaxSymbols> kWeightC = Weights(kWeightsC, 1);
constexpr std::array<Weight, 2 * kMaxSymbols> kWeightK = Weights(kWeightsK, 2);

// The sum of values times weights over the places up to `n`, rounded up to a
// block of 16 (places past the symbols hold 0): blocks of a fixed size, which
// the compiler does in vectors. Values and weights are 16-bit for that.
int WeighedSum(const std::array<std::int16_t, kMaxSymbols>& values, const Weight* weights,
               std::size_t n) {
  constexpr std::size_t kBlock = 16;
  static_assert(kMaxSymbols % kBlock == 0);
  int sum = 0;
  for (std::size_t block = 0; block < n; block += kBlock)
    for (std::size_t i = 0; i < kBlock; ++i) sum += values[block + i] * weights[block + i];
  return sum;
}

}  // namespace

void EncodeCode93(Bytes data, Output out, Symbol& result) {
  data = data.first(kMaxData);
  // Bytes above 128 are dropped before the escapes are decoded; 128 is NUL,
  // kept as byte 0, which the data cannot hold. So every kept byte is below 128.
  unsigned char kept_bytes[kMaxData];
  std::size_t kept_count = 0;
  for (unsigned char c : data) {
    if (c > kNul) continue;
    kept_bytes[kept_count++] = c == kNul ? 0 : c;
  }
  if (kept_count == 0) return result.assign(data);
  const Bytes kept{kept_bytes, kept_count};

  if (out == Output::Text) {
    Symbol::Writer w = result.Rewrite<kMaxData>();
    ForEachDecoded(kept, [&w](unsigned char c) {
      if (c >= 32 && c < 128) w.put(c);
    });
    return;
  }

  // The symbols, drawn as they come and kept as values for the checks; then
  // C, K and the stop.
  Symbol::Writer w = result.Rewrite<kMaxSymbols + 4>();
  w.put(kStartGlyph);
  std::array<std::int16_t, kMaxSymbols> values{};
  std::size_t n = 0;
  // Decoding bytes below 128 yields at most 128, a row of the table.
  ForEachDecoded(kept, [&](unsigned char c) {
    assert(c <= kNul);
    const FullAsciiSymbols& symbols = kFullAsciiSymbols[c];
    values[n++] = symbols.values[0];
    w.put(symbols.glyphs[0]);
    if (symbols.count == 1) return;
    values[n++] = symbols.values[1];
    w.put(symbols.glyphs[1]);
  });
  const std::size_t offset = kMaxSymbols - n;
  const int check_c = WeighedSum(values, kWeightC.data() + offset, n) % kModulus;
  const int check_k = (WeighedSum(values, kWeightK.data() + offset, n) + check_c) % kModulus;
  w.put(kGlyphs[check_c]);
  w.put(kGlyphs[check_k]);
  w.put(kStopGlyph);
}

}  // namespace lintok
