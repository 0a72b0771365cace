// SPDX-License-Identifier: Apache-2.0
#define ZX_USE_UTF8
#include "barcode_image.h"

#include <ZXing/ReadBarcode.h>

#include <QProcess>
#include <QStandardPaths>

namespace lintok::testing {

std::optional<std::string> ReadBarcode(const QImage& image) {
  const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
  ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                        static_cast<int>(gray.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setTryHarder(true);
  hints.setFormats(ZXing::BarcodeFormat::LinearCodes);
  const ZXing::Result result = ZXing::ReadBarcode(view, hints);
  if (!result.isValid()) return std::nullopt;
  return result.text();
}

Runs MiddleRuns(const QImage& image, int y) {
  Runs runs;
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    const int v = qGray(image.pixel(x, y));
    if (v < 128) {
      if (first < 0) first = x;
      last = x;
    }
  }
  for (int x = first; x >= 0 && x <= last; ++x) {
    const int v = qGray(image.pixel(x, y));
    runs.grey |= v != 0 && v != 255;
    if (x == first || (v < 128) != (qGray(image.pixel(x - 1, y)) < 128))
      runs.lengths.push_back(1);
    else
      ++runs.lengths.back();
  }
  return runs;
}

bool Run(const QString& program, const QStringList& arguments, int seconds) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, arguments);
  if (!process.waitForFinished(seconds * 1000)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString Find(const QString& program) { return QStandardPaths::findExecutable(program); }

}  // namespace lintok::testing
