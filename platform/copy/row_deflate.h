// A zlib stream of rows of equal length, most of which repeat the row above,
// as the filtered rows of a barcode picture do. zlib compresses the other
// rows; a run of repeated rows is written as copies of the row above, a few
// bits for every 258 bytes, without zlib looking at them.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lintok {

class RowDeflate {
 public:
  RowDeflate();
  ~RowDeflate();
  RowDeflate(const RowDeflate&) = delete;
  RowDeflate& operator=(const RowDeflate&) = delete;

  // The zlib stream of `rows` rows of `stride` bytes at `data`; row y with
  // `repeats[y]` set must equal row y - 1. False when zlib fails.
  bool Compress(const unsigned char* data, std::size_t stride, std::size_t rows,
                const std::vector<char>& repeats, std::vector<unsigned char>& out);

 private:
  bool Zlib(const unsigned char* data, std::size_t size, int flush);
  void Bits(std::uint32_t value, int count);
  void Code(std::uint32_t code, int length);  // a Huffman code, first bit first
  void Copies(std::size_t length, std::size_t distance);

  z_stream zs_{};
  bool ready_ = false;
  std::vector<unsigned char>* out_ = nullptr;
  std::uint32_t bit_buffer_ = 0;
  int bit_count_ = 0;
};

}  // namespace lintok
