// SPDX-License-Identifier: Apache-2.0
#include "metafile/log_font_record.h"

namespace lintok {

void WriteLogFont(ByteWriter& w, const LogFont& font, LogFontForm form) {
  const bool wide = form == LogFontForm::kEmf;
  auto number = [&](long value) { wide ? w.S32(value) : w.S16(value); };
  auto character = [&](unsigned code) { wide ? w.U16(code) : w.U8(code); };
  number(font.height);
  number(0);  // width
  number(0);  // escapement
  number(0);  // orientation
  number(font.weight);
  w.U8(0);  // italic
  w.U8(0);  // underline
  w.U8(0);  // strike-out
  w.U8(static_cast<unsigned>(font.charset));
  w.U8(static_cast<unsigned>(font.out_precision));
  w.U8(0);  // clip precision
  w.U8(0);  // quality
  w.U8(0);  // pitch and family
  const std::string_view face = std::string_view(font.face).substr(0, kLogFontFaceCharacters - 1);
  for (char c : face) character(static_cast<unsigned char>(c));
  for (std::size_t i = face.size(); i < kLogFontFaceCharacters; ++i) character(0);
}

}  // namespace lintok
