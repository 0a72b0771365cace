// SPDX-License-Identifier: Apache-2.0
#include "rtf/rtf_writer.h"

#include <cmath>
#include <string>

namespace lintok {
namespace {

void AppendHexEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\'";
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

// Bytes whose code point text engines take for an invisible format character
// and leave undrawn: among the fonts' bytes only U+00AD, the soft hyphen.
bool IsInvisibleFormatByte(unsigned char c) { return c == 0xAD; }

// The byte as its glyph's private-use mirror U+F000 + c, which every barcode
// font also maps: \u takes a signed 16-bit value, and a reader without
// Unicode falls back to the byte itself.
void AppendMirrorEscape(std::string& out, unsigned char c) {
  out += "\\uc1\\u";
  out += std::to_string(static_cast<int>(0xF000 + c) - 0x10000);
  AppendHexEscape(out, c);
}

// Text of the document body: control words' specials and every byte outside
// printable ASCII escaped, so the document itself is 7-bit.
void AppendText(std::string& out, std::string_view text) {
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (IsInvisibleFormatByte(c)) {
      AppendMirrorEscape(out, c);
    } else if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += ch;
    } else if (c < 32 || c > 126) {
      AppendHexEscape(out, c);
    } else {
      out += ch;
    }
  }
}

}  // namespace

std::string RtfDocument(std::string_view font, double points, std::string_view text) {
  long half_points = std::lround(points * 2);
  if (half_points < 1) half_points = 1;
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 ";
  // A family name ends at ';' in the font table; names never hold the specials.
  for (char ch : font)
    if (ch != ';' && ch != '\\' && ch != '{' && ch != '}') out += ch;
  out += ";}}\n\\pard\\plain\\f0\\fs";
  out += std::to_string(half_points);
  out += ' ';
  AppendText(out, text);
  out += "\\par\n}\n";
  return out;
}

}  // namespace lintok
