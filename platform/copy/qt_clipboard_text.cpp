// SPDX-License-Identifier: Apache-2.0
#include "copy/qt_clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lintok {

std::optional<std::u16string> QtClipboardText::Text() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return std::nullopt;
  const QMimeData* content = clipboard->mimeData(QClipboard::Clipboard);
  if (content == nullptr || !content->hasText()) return std::nullopt;
  return content->text().toStdU16String();
}

}  // namespace lintok
