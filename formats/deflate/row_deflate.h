// SPDX-License-Identifier: Apache-2.0
// A zlib stream (RFC 1950: its two-byte header and the Adler-32 check of the
// data) holding one deflate block (RFC 1951, 3.2.3) of rows of equal length, most of which repeat
// the row above, as the filtered rows of a barcode picture do. A run of a byte is one match one
// byte back, and a repeated row of 3 to 32768 bytes is copied from the row above without being
// looked at; what is left are literals. That is most of what zlib's search would find in such
// pictures, at a fraction of its cost. The block takes deflate's fixed codes (RFC 1951, 3.2.6) or
// codes made for the picture (3.2.7), whichever is shorter; there is no stored block, so rows of
// noise come out a little longer than they went in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lintok {

class RowDeflate {
 public:
  // The zlib stream of `rows` rows of `stride` bytes at `data`, into `out`;
  // `repeats` holds a flag for each row, and row y with `repeats[y]` set
  // must equal row y - 1. Rows of no bytes are no data.
  void Compress(const unsigned char* data, std::size_t stride, std::size_t rows,
                const std::vector<char>& repeats, std::vector<unsigned char>& out);

 private:
  struct Token {
    std::uint16_t length;  // of a match; 0 for a literal
    std::uint16_t value;   // the match's distance, or the literal
  };
  void Match(std::size_t length, std::size_t distance);
  void Runs(const unsigned char* bytes, std::size_t size, int before);

  std::vector<Token> tokens_;  // kept from picture to picture
};

}  // namespace lintok
