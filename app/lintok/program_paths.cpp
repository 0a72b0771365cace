// SPDX-License-Identifier: Apache-2.0
#include "program_paths.h"

#include <QDir>
#include <QFileInfo>

#include "core/startup.h"

namespace lintok {
namespace {

// Whether `folder` holds every library the start-up checks for (the files
// whose folder is the library folder; the help file's is another).
bool HoldsEveryLibrary(const QString& folder) {
  const std::string library_folder = folder.toStdString();
  for (const RequiredFile& file : RequiredFiles("", library_folder))
    if (file.folder == library_folder &&
        !QFileInfo::exists(QString::fromStdString(library_folder + "/" + file.name)))
      return false;
  return true;
}

}  // namespace

ProgramPaths PathsBeside(const QString& executable_folder) {
  const QDir prefix(executable_folder + QStringLiteral("/.."));
  auto beside = [&](const QString& folder) { return QDir::cleanPath(prefix.filePath(folder)); };
  ProgramPaths paths;
  paths.data = beside(QStringLiteral(LINTOK_DATA_DIR));

  QStringList library_folders{beside(QStringLiteral(LINTOK_LIB_DIR))};
  for (const QString& folder :
       {QStringLiteral("lib/" LINTOK_LIBRARY_ARCHITECTURE), QStringLiteral("lib")})
    if (!library_folders.contains(beside(folder))) library_folders.append(beside(folder));
  paths.libraries = library_folders.front();
  for (const QString& folder : library_folders) {
    if (HoldsEveryLibrary(folder)) {
      paths.libraries = folder;
      break;
    }
  }

  paths.fonts = {beside(QStringLiteral(LINTOK_FONT_DIR)),
                 // In the build tree: the fonts as the build wrote them.
                 beside(QStringLiteral("fonts/truetype"))};
  return paths;
}

}  // namespace lintok
