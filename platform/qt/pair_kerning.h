// SPDX-License-Identifier: Apache-2.0
// The pair kerning of a TrueType font's 'kern' table. The barcode fonts use
// it to close the quiet zone that a start or stop glyph carries on the side
// facing the data, so a font string must be set with it.
#pragma once

#include <QByteArray>
#include <QRawFont>
#include <cstdint>
#include <unordered_map>

namespace lintok {

class PairKerning {
 public:
  PairKerning() = default;
  // Reads the font's horizontal format-0 kerning; a font without it, or with
  // a table that does not hold together, kerns nothing.
  explicit PairKerning(const QRawFont& font);
  // Reads a 'kern' table; `scale` turns font units into pixels.
  PairKerning(const QByteArray& table, double scale);

  // Pixels added to the advance of glyph `left` when glyph `right` follows.
  double Adjustment(quint32 left, quint32 right) const;
  bool Empty() const { return pairs_.empty(); }

 private:
  std::unordered_map<std::uint32_t, int> pairs_;  // left << 16 | right -> font units
  double scale_ = 0;
};

}  // namespace lintok
