#include "font_image_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lintok {

void FontImageCopy::ClipCopy(const std::string& /*data*/) {
  if (!mnuTimg_.Checked()) return;
  const QByteArray rtf = QByteArray::fromStdString(RichBar_.TextRTF());
  auto* content = new QMimeData;
  // The names under which programs on X11 look for rich text.
  content->setData(QStringLiteral("text/rtf"), rtf);
  content->setData(QStringLiteral("text/richtext"), rtf);
  content->setData(QStringLiteral("application/rtf"), rtf);
  QGuiApplication::clipboard()->setMimeData(content, QClipboard::Clipboard);
}

}  // namespace lintok
