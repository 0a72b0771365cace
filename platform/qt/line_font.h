// SPDX-License-Identifier: Apache-2.0
// A font that lines of 8-bit text are laid out in: the raw font at its pixel
// size, its pair kerning, and the design advance of every glyph measured so
// far. Qt measures a glyph's design advance by loading its outline, every
// time it is asked; a batch lays out the same few glyphs thousands of times.
#pragma once

#include <QList>
#include <QRawFont>
#include <unordered_map>

#include "qt/pair_kerning.h"

namespace lintok {

class LineFont {
 public:
  explicit LineFont(QRawFont raw);

  const QRawFont& Raw() const { return raw_; }
  const PairKerning& Kerning() const { return kerning_; }

  // The design advance of each glyph, in pixels.
  QList<double> Advances(const QList<quint32>& glyphs) const;

 private:
  QRawFont raw_;
  PairKerning kerning_;
  mutable std::unordered_map<quint32, double> advances_;
};

}  // namespace lintok
