// SPDX-License-Identifier: Apache-2.0
#include "qt/pair_kerning.h"

namespace lintok {
namespace {

class Reader {
 public:
  explicit Reader(const QByteArray& data) : data_(data) {}
  bool Has(qsizetype at, qsizetype count) const { return at >= 0 && at + count <= data_.size(); }
  std::uint16_t U16(qsizetype at) const {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(data_[at]) << 8) |
                                      static_cast<unsigned char>(data_[at + 1]));
  }
  std::int16_t S16(qsizetype at) const { return static_cast<std::int16_t>(U16(at)); }

 private:
  const QByteArray& data_;
};

}  // namespace

PairKerning::PairKerning(const QRawFont& font)
    : PairKerning(
          font.isValid() ? font.fontTable("kern") : QByteArray(),
          font.isValid() && font.unitsPerEm() > 0 ? font.pixelSize() / font.unitsPerEm() : 0.0) {}

PairKerning::PairKerning(const QByteArray& table, double scale) : scale_(scale) {
  const Reader r(table);
  if (!r.Has(0, 4) || r.U16(0) != 0) return;  // the version 0 table of TrueType
  const int subtables = r.U16(2);
  qsizetype at = 4;
  for (int t = 0; t < subtables && r.Has(at, 6); ++t) {
    const qsizetype length = r.U16(at + 2);
    const std::uint16_t coverage = r.U16(at + 4);
    const bool horizontal = (coverage & 0x1) != 0;
    const bool minimum = (coverage & 0x2) != 0;
    const bool cross_stream = (coverage & 0x4) != 0;
    const int format = coverage >> 8;
    if (horizontal && !minimum && !cross_stream && format == 0 && r.Has(at + 6, 8)) {
      const int count = r.U16(at + 6);
      for (int i = 0; i < count; ++i) {
        const qsizetype pair = at + 14 + 6 * static_cast<qsizetype>(i);
        if (!r.Has(pair, 6)) break;
        const std::uint32_t key = static_cast<std::uint32_t>(r.U16(pair)) << 16 | r.U16(pair + 2);
        pairs_[key] += r.S16(pair + 4);
      }
    }
    if (length < 6) break;
    at += length;
  }
}

double PairKerning::Adjustment(quint32 left, quint32 right) const {
  if (pairs_.empty() || left > 0xFFFF || right > 0xFFFF) return 0;
  const auto found = pairs_.find(left << 16 | right);
  return found == pairs_.end() ? 0.0 : found->second * scale_;
}

}  // namespace lintok
