// SPDX-License-Identifier: Apache-2.0
// Code 3 of 9: standard (digits, capitals and "-. $/+%") and full ASCII, which
// draws every other byte below 128 as a shift character and a second character.
// Variants: 1 standard, 2 standard with check, 3 full ASCII, 4 full ASCII with check.
// Follows ISO/IEC 16388, which also gives the optional modulo 43 check
// character and the full ASCII pairs used here.
#include <array>

#include "frame/escapes.h"
#include "liba/alphabet.h"
#include "liba/encoders.h"

namespace lintok {
namespace {

// The character of value v is kCharacters[v]; the check character is the
// character of the sum of all values modulo 43.
constexpr char kCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr int kModulus = 43;
constexpr Positions kValue = PositionsIn(kCharacters);

// The fonts draw the space character's pattern at "=" and the start/stop
// pattern at "<" and ">"; every other character draws itself.
constexpr unsigned char kSpaceGlyph = '=';
constexpr unsigned char kStartGlyph = '<';
constexpr unsigned char kStopGlyph = '>';

// Full ASCII: the characters that draw each byte 0 to 127, 16 bytes a row.
// Byte 0 stands for NUL, which the data carries as byte 128.
constexpr char kFullAscii[128][3] = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    " ",  "/A", "/B", "/C", "/D", "/E", "/F", "/G", "/H", "/I", "/J", "/K", "/L", "-",  ".",  "/O",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
};
constexpr unsigned char kNul = 128;

constexpr bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
constexpr unsigned char Capital(unsigned char c) {
  return IsLower(c) ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}
constexpr unsigned char Glyph(unsigned char c) { return c == ' ' ? kSpaceGlyph : c; }

// Standard: the value of each byte, lower-case letters counting as their
// capitals; -1 for the bytes that are dropped.
constexpr Positions kStandardValue = [] {
  Positions values{};
  for (std::size_t c = 0; c < values.size(); ++c)
    values[c] = kValue[Capital(static_cast<unsigned char>(c))];
  return values;
}();

// Full ASCII: how each byte 0 to 128 is drawn (128 as NUL, like 0): its one or
// two font characters and the sum of their values.
struct FullAsciiGlyphs {
  unsigned char glyphs[2];
  unsigned char count;
  unsigned char value;
};
constexpr std::array<FullAsciiGlyphs, kNul + 1> kFullAsciiGlyphs = [] {
  std::array<FullAsciiGlyphs, kNul + 1> table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    const char* s = kFullAscii[c == kNul ? 0 : c];
    int value = 0;
    std::size_t count = 0;
    for (; s[count] != '\0'; ++count) {
      table[c].glyphs[count] = Glyph(static_cast<unsigned char>(s[count]));
      value += kValue[static_cast<unsigned char>(s[count])];
    }
    table[c].count = static_cast<unsigned char>(count);
    table[c].value = static_cast<unsigned char>(value);
  }
  return table;
}();

// Standard: the characters of the table, and lower-case letters, which keep
// their case in the symbol and count as their capitals; the text shows
// capitals. The rest is dropped.
int EncodeStandard(Bytes data, Output out, Symbol::Writer& w) {
  int sum = 0;
  for (unsigned char c : data) {
    const int value = kStandardValue[c];
    if (value < 0) continue;
    w.put(out == Output::Bars ? Glyph(c) : Capital(c));
    sum += value;
  }
  return sum;
}

// Full ASCII: escapes decoded first; the text is the decoded data, bytes 32 to
// 127 only. Decoded bytes above 128 have no glyphs.
int EncodeFullAscii(Bytes data, Output out, Symbol::Writer& w) {
  int sum = 0;
  if (out == Output::Text) {
    ForEachDecoded(data, [&](unsigned char c) {
      if (c <= kNul) sum += kFullAsciiGlyphs[c].value;
      if (c >= 32 && c < 128) w.put(c);
    });
    return sum;
  }
  ForEachDecoded(data, [&](unsigned char c) {
    if (c > kNul) return;
    const FullAsciiGlyphs& drawn = kFullAsciiGlyphs[c];
    sum += drawn.value;
    w.put(drawn.glyphs[0]);
    if (drawn.count == 2) w.put(drawn.glyphs[1]);
  });
  return sum;
}

}  // namespace

void EncodeCode39(int variant, Bytes data, Output out, Symbol& result) {
  const bool full_ascii =
      variant == LINTOK_A_CODE39_FULL_ASCII || variant == LINTOK_A_CODE39_FULL_ASCII_MOD43;
  const bool with_check =
      variant == LINTOK_A_CODE39_MOD43 || variant == LINTOK_A_CODE39_FULL_ASCII_MOD43;

  data = data.first(kMaxData);
  // Full ASCII draws at most two characters a byte; start, check and stop add three.
  Symbol::Writer w = result.Rewrite<2 * kMaxData + 3>();
  if (out == Output::Bars) w.put(kStartGlyph);
  const int sum = full_ascii ? EncodeFullAscii(data, out, w) : EncodeStandard(data, out, w);
  if (with_check) {
    const auto check = static_cast<unsigned char>(kCharacters[sum % kModulus]);
    w.put(out == Output::Bars ? Glyph(check) : check);
  }
  if (out == Output::Bars) w.put(kStopGlyph);
}

}  // namespace lintok
