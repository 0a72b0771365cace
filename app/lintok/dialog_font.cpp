// SPDX-License-Identifier: Apache-2.0
#include "dialog_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace lintok {

void UseDialogFont(QApplication& application) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"), font.family()});
  font.setPointSizeF(8);
  application.setFont(font);
}

}  // namespace lintok
