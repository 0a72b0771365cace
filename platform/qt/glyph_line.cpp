// SPDX-License-Identifier: Apache-2.0
#include "qt/glyph_line.h"

#include <QFont>
#include <QPainter>

#include "qt/byte_text.h"

namespace lintok {

QRawFont RawFontOf(const QString& family, double pixel_size) {
  QFont font(family);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferMatch));
  font.setHintingPreference(QFont::PreferNoHinting);
  QRawFont raw = QRawFont::fromFont(font);
  if (raw.isValid() && pixel_size > 0) raw.setPixelSize(pixel_size);
  return raw;
}

GlyphLine::GlyphLine(const LineFont& font, std::string_view bytes) : font_(font.Raw()) {
  if (!font_.isValid() || bytes.empty()) return;
  const QList<quint32> glyphs = font_.glyphIndexesForString(FontText(bytes));
  const QList<double> advances = font.Advances(glyphs);
  const PairKerning& kerning = font.Kerning();
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  double x = 0;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    positions.append(QPointF(x, 0));
    x += advances[i];
    if (i + 1 < glyphs.size()) x += kerning.Adjustment(glyphs[i], glyphs[i + 1]);
  }
  width_ = x;
  run_.setRawFont(font_);
  run_.setGlyphIndexes(glyphs);
  run_.setPositions(positions);
}

double GlyphLine::Height() const {
  return font_.isValid() ? font_.ascent() + font_.descent() : 0.0;
}

void GlyphLine::Draw(QPainter& painter, QPointF top_left) const {
  if (width_ <= 0) return;
  painter.drawGlyphRun(top_left + QPointF(0, font_.ascent()), run_);
}

}  // namespace lintok
