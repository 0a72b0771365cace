// SPDX-License-Identifier: Apache-2.0
// Fonts the program brings along, registered for the program itself so that
// what it draws never falls back to another family when they are not (yet)
// installed in the system.
#pragma once

#include <QStringList>

namespace lintok {

// Registers every TrueType file in the first of `folders` that holds any;
// the families registered.
QStringList RegisterApplicationFonts(const QStringList& folders);

}  // namespace lintok
