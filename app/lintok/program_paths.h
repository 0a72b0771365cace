// Where the installed program finds its files, from the folder of its
// executable: bin/lintok beside lib/ and share/.
#pragma once

#include <QString>
#include <QStringList>

namespace lintok {

struct ProgramPaths {
  QString data;       // the help file
  QString libraries;  // the encoder libraries
  QStringList fonts;  // the program's own copies of the barcode fonts, first found wins
};

ProgramPaths PathsBeside(const QString& executable_folder);

}  // namespace lintok
