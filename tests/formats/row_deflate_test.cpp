// SPDX-License-Identifier: Apache-2.0
// The deflater of picture rows: whatever the rows hold, zlib inflates its
// stream back to them, checksum and all.
#include "deflate/row_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace lintok {
namespace {

struct Rows {
  std::size_t stride = 0;
  std::vector<unsigned char> bytes;
  std::vector<char> repeats;
};

// `rows` rows made by `byte(x, random)`, a third of them repeating the row
// above.
template <typename Byte>
Rows Make(std::size_t stride, std::size_t rows, Byte byte) {
  std::mt19937 random(7);
  Rows r{stride, std::vector<unsigned char>(stride * rows), std::vector<char>(rows, 0)};
  for (std::size_t y = 0; y < rows; ++y) {
    unsigned char* row = r.bytes.data() + y * stride;
    if (y > 0 && random() % 3 == 0) {
      std::copy_n(row - stride, stride, row);
      r.repeats[y] = 1;
      continue;
    }
    for (std::size_t x = 0; x < stride; ++x) row[x] = static_cast<unsigned char>(byte(x, random));
  }
  return r;
}

// Byte values with frequencies of the Fibonacci numbers: left alone, the
// rarest would get codes longer than deflate allows.
Rows Skewed() {
  Rows r;
  unsigned long a = 1, b = 1;
  for (int value = 0; value < 25; ++value) {
    r.bytes.insert(r.bytes.end(), a, static_cast<unsigned char>(value * 7));
    const unsigned long next = a + b;
    a = b;
    b = next;
  }
  std::shuffle(r.bytes.begin(), r.bytes.end(), std::mt19937(5));
  r.stride = r.bytes.size();
  r.repeats.assign(1, 0);
  return r;
}

TEST(RowDeflate, ZlibInflatesWhatItWrites) {
  struct Case {
    std::string name;
    Rows rows;
  };
  const auto noise = [](std::size_t, std::mt19937& r) { return r() % 256; };
  const auto sparse = [](std::size_t, std::mt19937& r) { return r() % 8 == 0 ? r() % 256 : 0; };
  const auto bars = [](std::size_t x, std::mt19937&) { return x / 7 % 2 * 255; };
  RowDeflate deflate;  // one deflater for all, as a batch uses it
  for (const Case& c : {
           Case{"noise", Make(300, 40, noise)},
           Case{"sparse", Make(289, 200, sparse)},
           Case{"bars", Make(1000, 60, bars)},
           Case{"rows of one to three bytes", Make(1, 30, sparse)},
           Case{"rows of three bytes", Make(3, 30, noise)},
           Case{"rows as wide as the window", Make(32768, 4, sparse)},
           Case{"rows wider than the window", Make(40000, 4, noise)},
           Case{"skewed", Skewed()},
           Case{"no rows", Rows{10, {}, {}}},
           Case{"rows of no bytes", Rows{0, {}, {0, 1, 1}}},
       }) {
    std::vector<unsigned char> stream;
    deflate.Compress(c.rows.bytes.data(), c.rows.stride, c.rows.repeats.size(), c.rows.repeats,
                     stream);
    std::vector<unsigned char> back(c.rows.bytes.size() + 1);
    uLongf size = back.size();
    ASSERT_EQ(uncompress(back.data(), &size, stream.data(), stream.size()), Z_OK) << c.name;
    back.resize(size);
    EXPECT_EQ(back, c.rows.bytes) << c.name;
  }
}

}  // namespace
}  // namespace lintok
