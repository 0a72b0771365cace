// Code 3 of 9: standard (digits, capitals and "-. $/+%") and full ASCII, which
// draws every other byte below 128 as a shift character and a second character.
// Variants: 1 standard, 2 standard with check, 3 full ASCII, 4 full ASCII with check.
#include "alphabet.h"
#include "encoders.h"
#include "escapes.h"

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

// Standard: the characters of the table, and lower-case letters, which keep
// their case in the symbol and count as their capitals. The rest is dropped.
int EncodeStandard(Bytes data, Symbol& symbols, Symbol& readable) {
  int sum = 0;
  for (unsigned char c : data) {
    int value = kValue[Capital(c)];
    if (value < 0) continue;
    symbols.push(c);
    readable.push(Capital(c));
    sum += value;
  }
  return sum;
}

// Full ASCII: escapes decoded first; the readable text is the decoded data.
int EncodeFullAscii(Bytes data, Symbol& symbols, Symbol& readable) {
  DecodeEscapes(data, readable);
  int sum = 0;
  for (unsigned char c : readable) {
    if (c > kNul) continue;  // no glyph for these
    for (const char* s = kFullAscii[c == kNul ? 0 : c]; *s != '\0'; ++s) {
      symbols.push(*s);
      sum += kValue[static_cast<unsigned char>(*s)];
    }
  }
  return sum;
}

}  // namespace

void EncodeCode39(int variant, Bytes data, Output out, Symbol& result) {
  const bool full_ascii = variant >= 3;
  const bool with_check = variant == 2 || variant == 4;

  Symbol symbols;   // the characters to draw, before the font mapping
  Symbol readable;  // the human-readable text before its filtering
  int sum = full_ascii ? EncodeFullAscii(data, symbols, readable)
                       : EncodeStandard(data, symbols, readable);
  if (with_check) {
    char check = kCharacters[sum % kModulus];
    symbols.push(check);
    readable.push(check);
  }

  result.clear();
  if (out == Output::Text) return KeepPrintable(readable.view(), result);
  result.push(kStartGlyph);
  for (unsigned char c : symbols) result.push(c == ' ' ? kSpaceGlyph : c);
  result.push(kStopGlyph);
}

}  // namespace lintok
