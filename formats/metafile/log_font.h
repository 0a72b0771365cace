// SPDX-License-Identifier: Apache-2.0
// The font description every font of a metafile copy is made from: the
// fields of a Windows LOGFONT record, all zero except those named here.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

struct LogFont {
  static constexpr int kFaceLength = 31;  // characters before the terminating zero
  static constexpr int kMediumWeight = 500;
  static constexpr int kTrueTypePrecision = 4;
  static constexpr int kAnsiCharset = 0;
  // A symbol font's bytes stand for the characters U+F000 + byte.
  static constexpr int kSymbolCharset = 2;

  // Positive: height of the character cell in logical units; negative: minus
  // the height of the em, the size a font of so many points is set at.
  int height = 0;
  int weight = kMediumWeight;
  int charset = kAnsiCharset;
  int out_precision = kTrueTypePrecision;
  std::string face;  // at most kFaceLength bytes

  bool operator==(const LogFont&) const = default;
};

// The height of the font's em when it is known from the record alone (a
// negative height), else 0.
inline int EmHeightOf(const LogFont& font) { return font.height < 0 ? -font.height : 0; }

// A font of `height` in `face`, the face cut to what the record holds (and at
// a zero byte).
LogFont MakeLogFont(int height, std::string_view face, int charset = LogFont::kAnsiCharset);

// The character `byte` stands for in `font`: Latin-1, or U+F000 + byte in a
// symbol font.
inline unsigned CharacterOf(const LogFont& font, char byte) {
  const unsigned code = static_cast<unsigned char>(byte);
  return font.charset == LogFont::kSymbolCharset ? 0xF000 + code : code;
}

}  // namespace lintok
