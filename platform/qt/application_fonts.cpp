// SPDX-License-Identifier: Apache-2.0
#include "qt/application_fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace lintok {

QStringList RegisterApplicationFonts(const QStringList& folders) {
  QStringList families;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    const QStringList files =
        dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) continue;
    for (const QString& file : files) {
      const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
      if (id >= 0) families += QFontDatabase::applicationFontFamilies(id);
    }
    break;
  }
  return families;
}

}  // namespace lintok
