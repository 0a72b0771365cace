// SPDX-License-Identifier: Apache-2.0
#include "copy/qt_copy_clipboard.h"

#include <QGuiApplication>
#include <QMimeData>

#include "metafile/emf_writer.h"
#include "metafile/svg_writer.h"
#include "metafile/wmf_writer.h"

namespace lintok {
namespace {

QByteArray Bytes(std::string_view bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

bool QtCopyClipboard::Owned() const {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  // Where the platform cannot tell who owns it, the write is taken as done.
  const bool tells = mode_ == QClipboard::Clipboard
                         ? QGuiApplication::platformName() == QLatin1String("xcb")
                         : false;
  return !tells || clipboard->ownsClipboard();
}

bool QtCopyClipboard::Clear() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  clipboard->clear(mode_);
  return true;
}

bool QtCopyClipboard::SetRichText(std::string_view rtf) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  auto* content = new QMimeData;
  const QByteArray bytes = Bytes(rtf);
  content->setData(QStringLiteral("text/rtf"), bytes);
  content->setData(QStringLiteral("application/rtf"), bytes);
  content->setData(QStringLiteral("text/richtext"), bytes);
  clipboard->setMimeData(content, mode_);
  return Owned();
}

bool QtCopyClipboard::SetCanvasImage() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  // A barcode too large to draw whole is not drawn: the clipboard stays empty.
  const QImage image = canvas_.Image();
  if (image.isNull()) return true;
  auto* content = new QMimeData;
  // Qt offers the image as image/png and in each encoding its image writers have.
  content->setImageData(image);
  clipboard->setMimeData(content, mode_);
  return Owned();
}

bool QtCopyClipboard::SetMetafilePicture(const MetafilePicture& picture) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  auto* content = new QMimeData;
  content->setData(QStringLiteral("image/x-wmf"), Bytes(WmfBytes(picture, canvas_)));
  content->setData(QStringLiteral("image/x-emf"), Bytes(EmfBytes(picture, canvas_)));
  content->setData(QStringLiteral("image/svg+xml"), Bytes(SvgText(picture, canvas_)));
  clipboard->setMimeData(content, mode_);
  return Owned();
}

}  // namespace lintok
