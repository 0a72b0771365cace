// SPDX-License-Identifier: Apache-2.0
// Code 128 for the font QX128H36: start subset, data values with subset
// changes, SHIFT and function codes, modulo-103 check, stop, as ISO/IEC 15417
// defines them. Which subset starts and when the subset changes is left to
// the encoder there; the rules below are this library's own choice.
#include <array>

#include "frame/escapes.h"
#include "libb/encoders.h"
#include "libb/gs1.h"

namespace lintok {
namespace {

// Subsets, numbered as START A + subset gives the start value.
enum Subset : unsigned { kA = 0, kB = 1, kC = 2 };

enum Value : unsigned {
  kShift = 98,
  kCodeC = 99,
  kCodeB = 100,  // FNC4 in subset B
  kCodeA = 101,  // FNC4 in subset A
  kStartA = 103,
  kStop = 106,
};

// Data bytes with a meaning of their own: NUL, which a zero-terminated string
// cannot hold, and the function and subset codes 129-135 (value = byte - 33).
// Bytes above them are skipped.
enum SpecialByte : unsigned char {
  kNulByte = LINTOK_128_NUL,
  kFirstCodeByte = LINTOK_128_FNC3,
  kShiftByte = LINTOK_128_SHIFT,
  kCodeCByte = LINTOK_128_CODE_C,
  kCodeBByte = LINTOK_128_CODE_B,  // FNC4 in subset B
  kCodeAByte = LINTOK_128_CODE_A,  // FNC4 in subset A
  kFirstSkippedByte = LINTOK_128_FNC1 + 1,
};

// The font byte that draws each value 0-106.
constexpr unsigned char kFontByte[107] = {
    174, 33,  34,  35,  36,  37,  38,  39,  40,  41,   // 0-9
    42,  43,  44,  45,  46,  47,  48,  49,  50,  51,   // 10-19
    52,  53,  54,  55,  56,  57,  58,  59,  60,  61,   // 20-29
    62,  63,  64,  65,  66,  67,  68,  69,  70,  71,   // 30-39
    72,  73,  74,  75,  76,  77,  78,  79,  80,  81,   // 40-49
    82,  83,  84,  85,  86,  87,  88,  89,  90,  91,   // 50-59
    92,  93,  94,  95,  96,  97,  98,  99,  100, 101,  // 60-69
    102, 103, 104, 105, 106, 107, 108, 109, 110, 111,  // 70-79
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121,  // 80-89
    122, 123, 124, 125, 126, 166, 167, 168, 169, 170,  // 90-99
    171, 172, 173, 161, 162, 163, 164,                 // 100-106
};

// The most values of a symbol: no data byte costs more than two (a subset
// change or SHIFT and its character), and start, check and stop add three.
constexpr std::size_t kMaxValues = 2 * kMaxData + 3;

// Each byte's value as a character of subset A and of subset B, or kNotIn.
// Digits are left out: a digit may start a run for subset C.
constexpr unsigned kNotIn = 0xff;
constexpr std::array<std::array<unsigned char, 256>, 2> kCharValue = [] {
  std::array<std::array<unsigned char, 256>, 2> values{};
  for (unsigned c = 0; c < 256; ++c) {
    const bool digit = c - '0' < 10u;
    const unsigned in_a = c < 32 ? c + 64 : c == kNulByte ? 64 : c < 96 && !digit ? c - 32 : kNotIn;
    const unsigned in_b = c >= 32 && c < 128 && !digit ? c - 32 : kNotIn;
    values[kA][c] = static_cast<unsigned char>(in_a);
    values[kB][c] = static_cast<unsigned char>(in_b);
  }
  return values;
}();

// Writes values as font bytes and keeps the weighted sum for the check value.
class SymbolWriter {
 public:
  SymbolWriter(Symbol& out, unsigned start)
      : out_(out.Rewrite<kMaxValues>()), sum_(kStartA + start) {
    out_.put(kFontByte[kStartA + start]);
  }
  void Put(unsigned value) {
    out_.put(kFontByte[value]);
    sum_ += value * weight_++;
  }
  // Takes back the last value, which must be `value`.
  void Unput(unsigned value) {
    out_.pop();
    sum_ -= value * --weight_;
  }
  void Finish() {
    out_.put(kFontByte[sum_ % 103]);
    out_.put(kFontByte[kStop]);
  }

 private:
  Symbol::Writer out_;
  unsigned sum_;
  unsigned weight_ = 1;
};

std::size_t DigitRun(Bytes data, std::size_t i) {
  std::size_t j = i;
  while (j < data.size() && IsDigit(data[j])) ++j;
  return j - i;
}

// Our choice, kept so that every font string stays as it was: five leading
// digits start in C (the standard's own guidelines differ); otherwise the first control character
// starts in A and the first byte above 'Z' in B, and B is the default.
unsigned ChooseStart(Bytes data) {
  const std::size_t leading = DigitRun(data.first(5), 0);
  if (leading == 5) return kC;
  for (std::size_t i = leading; i < data.size(); ++i) {
    if (data[i] < 32) return kA;
    if (data[i] > 'Z') return kB;
  }
  return kB;
}

// Writes `count` digits from data[i] as subset C pairs; returns the index after them.
std::size_t PutPairs(Bytes data, std::size_t i, std::size_t count, SymbolWriter& w) {
  for (const std::size_t end = i + count; i < end; i += 2)
    w.Put((data[i] - '0') * 10u + (data[i + 1] - '0'));
  return i;
}

// Writes the pairs of digits from data[i] on as subset C values, as long as
// there are; returns the index after them.
std::size_t PutAllPairs(Bytes data, std::size_t i, SymbolWriter& w) {
  for (; i + 1 < data.size(); i += 2) {
    const unsigned tens = data[i] - unsigned{'0'}, ones = data[i + 1] - unsigned{'0'};
    if (tens > 9 || ones > 9) break;
    w.Put(tens * 10 + ones);
  }
  return i;
}

// The data values, from the start subset on.
void PutData(unsigned start, Bytes data, SymbolWriter& w) {
  unsigned subset = start;
  // True while the last value is a SHIFT from the data that still waits for
  // the character it shifts. Never true in subset C.
  bool shift = false;
  auto drop_shift = [&] {
    if (shift) w.Unput(kShift);
    shift = false;
  };

  const std::size_t n = data.size();
  std::size_t i = 0;
  while (i < n) {
    // Most bytes are characters of the subset in use: they are just their value.
    if (subset != kC && !shift) {
      const std::array<unsigned char, 256>& values = kCharValue[subset];
      for (unsigned v; i < n && (v = values[data[i]]) != kNotIn; ++i) w.Put(v);
      if (i == n) break;
    }
    const unsigned c = data[i];

    const bool digit = c - '0' < 10u;
    if (c - 32u < 96u && !digit) {
      // Characters of B; those below 96 are characters of A as well.
      if (subset == kB || (subset == kA && c < 96)) {
        drop_shift();
      } else if (shift) {
        shift = false;  // the SHIFT stays and takes this character
      } else {
        w.Put(kCodeB);
        subset = kB;
      }
      w.Put(c - 32);
      ++i;
      continue;
    }

    if (c < 32u || c == kNulByte) {
      // Characters of A only: controls and NUL.
      if (subset == kA) {
        drop_shift();
      } else if (shift) {
        shift = false;  // the SHIFT stays and takes this character
      } else {
        w.Put(kCodeA);
        subset = kA;
      }
      w.Put(c == kNulByte ? 64 : c + 64);
      ++i;
      continue;
    }

    if (digit) {
      if (subset == kC) {
        // An odd digit left over goes in B rather than as a pair with a zero.
        i = PutAllPairs(data, i, w);
        if (i < n && IsDigit(data[i])) {
          w.Put(kCodeB);
          w.Put(data[i++] - 32u);
          subset = kB;
        }
        continue;
      }
      drop_shift();
      const std::size_t run = DigitRun(data, i);
      if (run < 5) {  // short runs stay in A or B
        for (const std::size_t end = i + run; i < end; ++i) w.Put(data[i] - 32u);
        continue;
      }
      if (run % 2 != 0) w.Put(data[i++] - 32u);
      w.Put(kCodeC);
      subset = kC;
      i = PutPairs(data, i, run & ~std::size_t{1}, w);
      continue;
    }

    ++i;
    if (c >= kFirstSkippedByte) continue;
    // Function and subset codes 129-135.
    const unsigned value = c - 33;
    if (subset == kC) {
      if (c < kCodeBByte) continue;  // FNC3, FNC2, SHIFT, CODE C mean nothing in C
      w.Put(value);
      if (c == kCodeBByte) subset = kB;
      if (c == kCodeAByte) subset = kA;
      continue;
    }
    if (c == kShiftByte) {
      if (!shift) w.Put(kShift);
      shift = true;
      continue;
    }
    drop_shift();
    w.Put(value);
    if (c == kCodeCByte) subset = kC;
    if (c == kCodeBByte && subset == kA) subset = kB;
    if (c == kCodeAByte && subset == kB) subset = kA;
  }
}

void BuildSymbol(unsigned start, Bytes data, Symbol& result) {
  SymbolWriter w(result, start);
  PutData(start, data, w);
  w.Finish();
}

}  // namespace

void EncodeCode128(int code, Bytes data, Output out, Symbol& result) {
  result.clear();
  data = data.first(kMaxData);
  switch (code) {
    case LINTOK_B_CODE128_AUTO:
      if (out == Output::Text) return KeepPrintable(data, result);
      return BuildSymbol(ChooseStart(data), data, result);
    case LINTOK_B_CODE128_A:
    case LINTOK_B_CODE128_B:
    case LINTOK_B_CODE128_C: {
      Symbol storage;
      const Bytes decoded = DecodeEscapes(data, storage);
      if (out == Output::Text) return KeepPrintable(decoded, result);
      return BuildSymbol(kA + static_cast<unsigned>(code - LINTOK_B_CODE128_A), decoded, result);
    }
    case LINTOK_B_EAN14:
    case LINTOK_B_SSCC: {
      Symbol element;
      const Gs1Number number = code == LINTOK_B_EAN14 ? Gs1Number::Ean14 : Gs1Number::Sscc;
      if (!Gs1ElementString(number, data, element)) return result.assign(data);
      if (out == Output::Text) return Gs1Text(element.view(), result);
      return BuildSymbol(kC, element.view(), result);
    }
    default:
      return result.assign(data);
  }
}

}  // namespace lintok
