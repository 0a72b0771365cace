// SPDX-License-Identifier: Apache-2.0
#include "metafile/log_font.h"

namespace lintok {

LogFont MakeLogFont(int height, std::string_view face, int charset) {
  LogFont font;
  font.height = height;
  font.charset = charset;
  face = face.substr(0, face.find('\0'));
  font.face.assign(face.substr(0, LogFont::kFaceLength));
  return font;
}

}  // namespace lintok
