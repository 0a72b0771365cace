// SPDX-License-Identifier: Apache-2.0
#include "copy/compact_png.h"

#include <zlib.h>

#include <cmath>
#include <cstring>

#include "copy/byte_arithmetic.h"

namespace lintok {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kFilterNone = 0;
constexpr unsigned char kFilterUp = 2;

void Put32(unsigned char* at, std::uint32_t value) {
  at[0] = static_cast<unsigned char>(value >> 24);
  at[1] = static_cast<unsigned char>(value >> 16);
  at[2] = static_cast<unsigned char>(value >> 8);
  at[3] = static_cast<unsigned char>(value);
}

enum class Depth { kOneBit, kGrey, kColour };

}  // namespace

void CompactPng::Chunk(const char type[4], const unsigned char* data, std::size_t size) {
  unsigned char head[8];
  Put32(head, static_cast<std::uint32_t>(size));
  std::memcpy(head + 4, type, 4);
  out_.append(reinterpret_cast<const char*>(head), 8);
  if (size > 0) out_.append(reinterpret_cast<const char*>(data), size);
  uLong crc = crc32(0L, head + 4, 4);
  if (size > 0) crc = crc32_z(crc, data, size);
  unsigned char tail[4];
  Put32(tail, static_cast<std::uint32_t>(crc));
  out_.append(reinterpret_cast<const char*>(tail), 4);
}

const std::string& CompactPng::Encode(const QImage& image) {
  out_.clear();
  width_ = height_ = 0;
  if (image.isNull()) {
    grey_.clear();
    return out_;
  }
  const QImage rgb =
      image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
          ? image
          : image.convertToFormat(QImage::Format_RGB32);
  const int w = rgb.width();
  const int h = rgb.height();
  const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);

  // The luminance of every pixel, and the fewest bits that hold them; two
  // pixels at a time, without a branch. Most rows of a barcode equal the one
  // above; those are copied. The buffers keep their size from picture to
  // picture, and every byte of them is written before it is read.
  grey_.resize(pixels);
  same_.assign(static_cast<std::size_t>(h), 0);
  const std::size_t rgb_row = static_cast<std::size_t>(w) * 4;
  std::uint64_t colour = 0, half_tone = 0;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    unsigned char* out = grey_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    if (y > 0 && std::memcmp(row, rgb.constScanLine(y - 1), rgb_row) == 0) {
      same_[static_cast<std::size_t>(y)] = 1;
      std::memcpy(out, out - w, static_cast<std::size_t>(w));
      continue;
    }
    int x = 0;
    for (; x + 2 <= w; x += 2) {
      std::uint64_t two;
      std::memcpy(&two, row + x, 8);
      colour |= (two ^ (two >> 8)) & 0x0000ffff0000ffff;  // red, green and blue not all equal
      half_tone |= ((two & 0x000000ff000000ff) + 0x0000000100000001) &
                   0x000000fe000000fe;  // neither 0 nor 255
      out[x] = static_cast<unsigned char>(row[x]);
      out[x + 1] = static_cast<unsigned char>(row[x + 1]);
    }
    for (; x < w; ++x) {
      const std::uint32_t p = row[x];
      colour |= (p ^ (p >> 8)) & 0xffff;
      half_tone |= ((p & 0xff) + 1) & 0xfe;
      out[x] = static_cast<unsigned char>(p);
    }
  }
  const bool grey = colour == 0, two_tone = half_tone == 0;
  if (!grey) {
    for (int y = 0; y < h; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      unsigned char* out = grey_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
      for (int x = 0; x < w; ++x) out[x] = static_cast<unsigned char>(qGray(row[x]));
    }
  }
  const Depth depth = !grey ? Depth::kColour : two_tone ? Depth::kOneBit : Depth::kGrey;
  const std::size_t row_bytes = depth == Depth::kOneBit ? (static_cast<std::size_t>(w) + 7) / 8
                                : depth == Depth::kGrey ? static_cast<std::size_t>(w)
                                                        : 3 * static_cast<std::size_t>(w);

  // Rows in the PNG's form, then filtered: the first as it is, every other
  // one as its difference from the row above.
  raw_.resize((row_bytes + 1) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    unsigned char* out = raw_.data() + static_cast<std::size_t>(y) * (row_bytes + 1) + 1;
    const unsigned char* g =
        grey_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    if (same_[static_cast<std::size_t>(y)]) {
      std::memcpy(out, out - (row_bytes + 1), row_bytes);
    } else if (depth == Depth::kOneBit) {  // white is 1, the leftmost pixel the high bit
      out[row_bytes - 1] = 0;
      int x = 0;
      for (; x + 8 <= w; x += 8)
        out[x >> 3] = static_cast<unsigned char>((g[x] & 0x80) | (g[x + 1] & 0x80) >> 1 |
                                                 (g[x + 2] & 0x80) >> 2 | (g[x + 3] & 0x80) >> 3 |
                                                 (g[x + 4] & 0x80) >> 4 | (g[x + 5] & 0x80) >> 5 |
                                                 (g[x + 6] & 0x80) >> 6 | (g[x + 7] & 0x80) >> 7);
      for (; x < w; ++x) out[x >> 3] |= static_cast<unsigned char>((g[x] >> 7) << (7 - (x & 7)));
    } else if (depth == Depth::kGrey) {
      std::memcpy(out, g, static_cast<std::size_t>(w));
    } else {
      const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        out[3 * x] = static_cast<unsigned char>(qRed(row[x]));
        out[3 * x + 1] = static_cast<unsigned char>(qGreen(row[x]));
        out[3 * x + 2] = static_cast<unsigned char>(qBlue(row[x]));
      }
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    unsigned char* row = raw_.data() + static_cast<std::size_t>(y) * (row_bytes + 1);
    row[0] = y == 0 ? kFilterNone : kFilterUp;
    if (y == 0) break;
    if (same_[static_cast<std::size_t>(y)]) {
      std::memset(row + 1, 0, row_bytes);
      continue;
    }
    SubtractWrapped(row + 1, row + 1 - (row_bytes + 1), row_bytes);
  }
  // A row left all zeros by the filter, below another such row, repeats it.
  repeats_.assign(static_cast<std::size_t>(h), 0);
  for (std::size_t y = 2; y < static_cast<std::size_t>(h); ++y)
    repeats_[y] = static_cast<char>(same_[y] && same_[y - 1]);
  deflate_.Compress(raw_.data(), row_bytes + 1, static_cast<std::size_t>(h), repeats_, compressed_);
  width_ = w;
  height_ = h;

  out_.append(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
  unsigned char header[13];
  Put32(header, static_cast<std::uint32_t>(w));
  Put32(header + 4, static_cast<std::uint32_t>(h));
  header[8] = depth == Depth::kOneBit ? 1 : 8;
  header[9] = depth == Depth::kColour ? 2 : 0;  // colour type: RGB or grey
  header[10] = header[11] = header[12] = 0;     // deflate, adaptive filters, not interlaced
  Chunk("IHDR", header, sizeof header);
  if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
    unsigned char physical[9];
    Put32(physical, static_cast<std::uint32_t>(rgb.dotsPerMeterX()));
    Put32(physical + 4, static_cast<std::uint32_t>(rgb.dotsPerMeterY()));
    physical[8] = 1;  // the unit is the metre
    Chunk("pHYs", physical, sizeof physical);
  }
  Chunk("IDAT", compressed_.data(), compressed_.size());
  Chunk("IEND", nullptr, 0);
  return out_;
}

}  // namespace lintok
