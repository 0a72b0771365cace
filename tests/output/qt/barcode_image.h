// SPDX-License-Identifier: Apache-2.0
// Reading a barcode from an image with ZXing, and the programs outside the
// project that draw the metafile forms.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace lintok::testing {

// The first barcode ZXing finds in `image`, its bytes; nothing when none.
std::optional<std::string> ReadBarcode(const QImage& image);

// The runs of equal pixels along row `y` of `image`'s bars, between the first
// and the last dark pixel; whether any pixel there is grey.
struct Runs {
  std::vector<int> lengths;
  bool grey = false;
};
Runs MiddleRuns(const QImage& image, int y);

// Runs `program` with `arguments`, up to `seconds`; false unless it ends with 0.
bool Run(const QString& program, const QStringList& arguments, int seconds);

// The full path of `program` on the search path; empty when it is not there.
QString Find(const QString& program);

}  // namespace lintok::testing
