// SPDX-License-Identifier: Apache-2.0
#include "qt/byte_text.h"

#include <array>

namespace lintok {
namespace {

// Windows-1252 characters of the bytes 128 to 159; the square where the code
// page defines none.
constexpr char16_t kNoCharacter = 0x25AB;
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC,       kNoCharacter, 0x201A, 0x0192, 0x201E, 0x2026,       0x2020, 0x2021,
    0x02C6,       0x2030,       0x0160, 0x2039, 0x0152, kNoCharacter, 0x017D, kNoCharacter,
    kNoCharacter, 0x2018,       0x2019, 0x201C, 0x201D, 0x2022,       0x2013, 0x2014,
    0x02DC,       0x2122,       0x0161, 0x203A, 0x0153, kNoCharacter, 0x017E, 0x0178};

constexpr char16_t kControlPictures = 0x2400;  // U+2400 to U+241F: NUL to US
constexpr char16_t kDeletePicture = 0x2421;

char16_t DisplayCharacter(unsigned char byte) {
  if (byte < 32) return static_cast<char16_t>(kControlPictures + byte);
  if (byte == 127) return kDeletePicture;
  if (byte >= 128 && byte < 160) return kHighControls[byte - 128];
  return byte;
}

}  // namespace

QString DisplayText(std::string_view bytes) {
  QString text;
  text.resize(static_cast<qsizetype>(bytes.size()));
  QChar* out = text.data();
  for (char c : bytes) *out++ = QChar(DisplayCharacter(static_cast<unsigned char>(c)));
  return text;
}

int ByteOfDisplayCharacter(char16_t character) {
  if (character < 32 || character == 127) return -1;
  if (character < 128 || (character >= 160 && character < 256)) return character;
  if (character >= kControlPictures && character < kControlPictures + 32)
    return character - kControlPictures;
  if (character == kDeletePicture) return 127;
  if (character == kNoCharacter) return -1;
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == character) return static_cast<int>(128 + i);
  return -1;
}

std::string BytesOfDisplay(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    const int byte = ByteOfDisplayCharacter(c.unicode());
    if (byte >= 0) bytes += static_cast<char>(static_cast<unsigned char>(byte));
  }
  return bytes;
}

QString FontText(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace lintok
