// SPDX-License-Identifier: Apache-2.0
// The program's icon: a small barcode on a label.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace lintok {

// The icon drawn `size` pixels square.
QPixmap ProgramIconPixmap(int size);
QIcon ProgramIcon();

}  // namespace lintok
