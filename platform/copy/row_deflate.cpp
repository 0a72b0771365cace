#include "copy/row_deflate.h"

#include <algorithm>
#include <array>

namespace lintok {
namespace {

constexpr std::size_t kLongestMatch = 258;
constexpr std::size_t kShortestMatch = 3;
constexpr std::size_t kWindow = 32768;         // the farthest a match reaches back
constexpr std::size_t kShortestCopies = 8192;  // bytes of repeated rows

// Length codes 257 to 285 and distance codes 0 to 29: the first value of
// each and its number of extra bits.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

template <std::size_t N>
std::size_t CodeOf(const std::array<std::uint16_t, N>& bases, std::size_t value) {
  std::size_t code = 0;
  while (code + 1 < N && bases[code + 1] <= value) ++code;
  return code;
}

}  // namespace

RowDeflate::RowDeflate() {
  // A raw stream: the zlib header and checksum are written here, since the
  // stream holds more than zlib compresses. Run-length matching, at distance
  // 1 only, finds the runs of a row of bars at a fraction of the cost of full
  // matching.
  ready_ = deflateInit2(&zs_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_RLE) == Z_OK;
}

RowDeflate::~RowDeflate() {
  if (ready_) deflateEnd(&zs_);
}

void RowDeflate::Bits(std::uint32_t value, int count) {
  bit_buffer_ |= value << bit_count_;
  bit_count_ += count;
  while (bit_count_ >= 8) {
    out_->push_back(static_cast<unsigned char>(bit_buffer_));
    bit_buffer_ >>= 8;
    bit_count_ -= 8;
  }
}

void RowDeflate::Code(std::uint32_t code, int length) {
  std::uint32_t reversed = 0;
  for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
  Bits(reversed, length);
}

// One block with the fixed codes: `length` bytes copied from `distance`
// bytes back, in matches of at most 258 bytes; then an empty stored block,
// which brings the stream back to a byte boundary for zlib.
void RowDeflate::Copies(std::size_t length, std::size_t distance) {
  Bits(0, 1);  // not the last block
  Bits(1, 2);  // fixed codes
  const std::size_t d = CodeOf(kDistanceBase, distance);
  while (length > 0) {
    std::size_t n = std::min(length, kLongestMatch);
    if (length - n > 0 && length - n < kShortestMatch) n = length - kShortestMatch;
    const std::size_t l = CodeOf(kLengthBase, n);
    const std::uint32_t symbol = static_cast<std::uint32_t>(257 + l);
    if (symbol < 280)
      Code(symbol - 256, 7);  // 0000000 for 256 on
    else
      Code(0xC0 + symbol - 280, 8);  // 11000000 for 280 on
    Bits(static_cast<std::uint32_t>(n - kLengthBase[l]), kLengthExtra[l]);
    Code(static_cast<std::uint32_t>(d), 5);
    Bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
    length -= n;
  }
  Code(0, 7);  // end of block
  Bits(0, 3);  // a stored block, not the last
  if (bit_count_ > 0) Bits(0, 8 - bit_count_);
  Bits(0x0000, 16);
  Bits(0xFFFF, 16);
}

bool RowDeflate::Zlib(const unsigned char* data, std::size_t size, int flush) {
  zs_.next_in = const_cast<Bytef*>(data);
  zs_.avail_in = static_cast<uInt>(size);
  for (;;) {
    const std::size_t had = out_->size();
    const std::size_t room = deflateBound(&zs_, zs_.avail_in) + 64;
    out_->resize(had + room);
    zs_.next_out = out_->data() + had;
    zs_.avail_out = static_cast<uInt>(room);
    const int status = deflate(&zs_, flush);
    out_->resize(had + room - zs_.avail_out);
    if (status == Z_STREAM_END) return true;
    if (status != Z_OK && status != Z_BUF_ERROR) return false;
    // Room left over: all input taken and flushed, or nothing more to do.
    if (zs_.avail_in == 0 && zs_.avail_out > 0) return flush != Z_FINISH;
  }
}

bool RowDeflate::Compress(const unsigned char* data, std::size_t stride, std::size_t rows,
                          const std::vector<char>& repeats, std::vector<unsigned char>& out) {
  out.clear();
  if (!ready_ || deflateReset(&zs_) != Z_OK) return false;
  out_ = &out;
  bit_buffer_ = 0;
  bit_count_ = 0;
  out.push_back(0x78);  // deflate with a 32 KiB window
  out.push_back(0x01);  // no dictionary; the header's check bits
  // Copies reach one row back; a row too short for a match or too long for
  // the window is left to zlib.
  const bool copies = stride >= kShortestMatch && stride <= kWindow;
  uLong adler = adler32(0L, Z_NULL, 0);
  std::size_t y = 0;
  while (y < rows) {
    // zlib takes the rows up to the next run of repeats long enough to be
    // worth the two blocks it takes; a shorter run costs zlib less.
    std::size_t end = y;
    while (end < rows) {
      std::size_t run = end;
      while (copies && run > 0 && run < rows && repeats[run]) ++run;
      if ((run - end) * stride >= kShortestCopies) break;
      end = std::max(run, end + 1);
    }
    const unsigned char* from = data + y * stride;
    adler = adler32_z(adler, from, (end - y) * stride);
    // A sync flush leaves zlib at a byte boundary with its history kept. Run-
    // length matching only reaches one byte back, and the copies that follow
    // end as the last row zlib saw ends, so the history zlib keeps is the one
    // a reader has.
    if (!Zlib(from, (end - y) * stride, end == rows ? Z_FINISH : Z_SYNC_FLUSH)) return false;
    if (end == rows) break;
    y = end;
    while (end < rows && repeats[end]) ++end;
    const unsigned char* row = data + (y - 1) * stride;
    const uLong row_adler = adler32_z(adler32(0L, Z_NULL, 0), row, stride);
    for (std::size_t i = y; i < end; ++i)
      adler = adler32_combine(adler, row_adler, static_cast<z_off_t>(stride));
    Copies((end - y) * stride, stride);
    y = end;
    if (y == rows && !Zlib(nullptr, 0, Z_FINISH)) return false;
  }
  if (rows == 0 && !Zlib(nullptr, 0, Z_FINISH)) return false;
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(adler >> shift));
  out_ = nullptr;
  return true;
}

}  // namespace lintok
