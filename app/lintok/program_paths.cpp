#include "program_paths.h"

#include <QDir>

namespace lintok {

ProgramPaths PathsBeside(const QString& executable_folder) {
  const QDir prefix(executable_folder + QStringLiteral("/.."));
  ProgramPaths paths;
  paths.data = QDir::cleanPath(prefix.filePath(QStringLiteral(LINTOK_DATA_DIR)));
  paths.libraries = QDir::cleanPath(prefix.filePath(QStringLiteral(LINTOK_LIB_DIR)));
  paths.fonts = {QDir::cleanPath(prefix.filePath(QStringLiteral(LINTOK_FONT_DIR))),
                 // In the build tree: the fonts as the build wrote them.
                 QDir::cleanPath(prefix.filePath(QStringLiteral("fonts/truetype")))};
  return paths;
}

}  // namespace lintok
