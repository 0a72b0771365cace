// SPDX-License-Identifier: Apache-2.0
// Where the program finds its files, from the folder of its executable:
// bin/lintok beside share/ and a library folder, in an installed system
// (/usr/bin, /usr/share/lintok, /usr/lib/<multiarch>), in a prefix of one's
// own (bin, share/lintok, lib) and in the build tree.
#pragma once

#include <QString>
#include <QStringList>

namespace lintok {

struct ProgramPaths {
  QString data;       // the help file
  QString libraries;  // the encoder libraries
  QStringList fonts;  // the program's own copies of the barcode fonts, first found wins
};

// The library folder is the first of the prefix's library folders (the
// configured one, lib/<multiarch>, lib) that holds every library the program
// loads; when none does, the configured one, so that the message about the
// missing library names it.
ProgramPaths PathsBeside(const QString& executable_folder);

}  // namespace lintok
