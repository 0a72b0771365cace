// SPDX-License-Identifier: Apache-2.0
#include "qt/line_font.h"

#include <utility>

namespace lintok {

LineFont::LineFont(QRawFont raw) : raw_(std::move(raw)), kerning_(raw_) {}

QList<double> LineFont::Advances(const QList<quint32>& glyphs) const {
  QList<quint32> unmeasured;
  for (quint32 glyph : glyphs) {
    if (!advances_.contains(glyph) && !unmeasured.contains(glyph)) unmeasured.append(glyph);
  }
  if (!unmeasured.isEmpty() && raw_.isValid()) {
    const QList<QPointF> measured =
        raw_.advancesForGlyphIndexes(unmeasured, QRawFont::UseDesignMetrics);
    for (qsizetype i = 0; i < unmeasured.size() && i < measured.size(); ++i)
      advances_[unmeasured[i]] = measured[i].x();
  }
  QList<double> advances;
  advances.reserve(glyphs.size());
  for (quint32 glyph : glyphs) {
    const auto found = advances_.find(glyph);
    advances.append(found == advances_.end() ? 0.0 : found->second);
  }
  return advances;
}

}  // namespace lintok
