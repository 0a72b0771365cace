#include "log_font.h"

namespace lintok {

LogFont MakeLogFont(int height, std::string_view face) {
  LogFont font;
  font.height = height;
  face = face.substr(0, face.find('\0'));
  font.face.assign(face.substr(0, LogFont::kFaceLength));
  return font;
}

}  // namespace lintok
