// SPDX-License-Identifier: Apache-2.0
#include "qt/qt_message_box.h"

#include <QMessageBox>

#include "qt/byte_text.h"

namespace lintok {

void QtMessageBox::Show(std::string_view caption, std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, DisplayText(caption), QString(), QMessageBox::Ok);
  // Line feeds (with or without a carriage return) break the lines.
  QString shown;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    shown += DisplayText(line);
    if (end == std::string_view::npos) break;
    shown += QLatin1Char('\n');
    start = end + 1;
  }
  box.setText(shown);
  box.setTextFormat(Qt::PlainText);
  box.setObjectName(QStringLiteral("InstallationError"));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace lintok
