// SPDX-License-Identifier: Apache-2.0
#include "deflate/row_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>

namespace lintok {
namespace {

constexpr std::size_t kLongestMatch = 258;
constexpr std::size_t kShortestMatch = 3;
constexpr std::size_t kWindow = 32768;  // the farthest a match reaches back
constexpr unsigned kEndOfBlock = 256;
// Literal/length symbols; 286 and 287 are never sent but have fixed codes.
constexpr std::size_t kLiteralLengthCodes = 288;
constexpr std::size_t kLiteralLengthsSent = 286;  // the most a block can give lengths for
constexpr std::size_t kDistanceCodes = 30;
constexpr int kLongestCode = 15;
constexpr int kLongestLengthCode = 7;  // of the codes that send the code lengths

// Length codes 257 to 285 and distance codes 0 to 29: the first value of
// each and its number of extra bits (RFC 1951, 3.2.5).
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
// The order in which the lengths of the code-length codes are sent (RFC 1951,
// 3.2.7).
constexpr std::array<std::uint8_t, 19> kLengthCodeOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

template <std::size_t N>
constexpr std::size_t Search(const std::array<std::uint16_t, N>& bases, std::size_t value) {
  std::size_t code = 0;
  while (code + 1 < N && bases[code + 1] <= value) ++code;
  return code;
}

// The code of each match length, and of each distance: up to 256 one by
// one, beyond that by 128 (every code from 257 on starts 1 past a multiple
// of 128).
constexpr auto kLengthCodes = [] {
  std::array<std::uint8_t, kLongestMatch + 1> codes{};
  for (std::size_t n = kShortestMatch; n <= kLongestMatch; ++n)
    codes[n] = static_cast<std::uint8_t>(Search(kLengthBase, n));
  return codes;
}();
constexpr auto kNearDistanceCodes = [] {
  std::array<std::uint8_t, 257> codes{};
  for (std::size_t d = 1; d <= 256; ++d)
    codes[d] = static_cast<std::uint8_t>(Search(kDistanceBase, d));
  return codes;
}();
constexpr auto kFarDistanceCodes = [] {
  std::array<std::uint8_t, kWindow / 128> codes{};
  for (std::size_t i = 2; i < codes.size(); ++i)
    codes[i] = static_cast<std::uint8_t>(Search(kDistanceBase, i * 128 + 1));
  return codes;
}();

std::size_t LengthCode(std::size_t length) { return kLengthCodes[length]; }
std::size_t DistanceCode(std::size_t distance) {
  return distance <= 256 ? kNearDistanceCodes[distance] : kFarDistanceCodes[(distance - 1) >> 7];
}

// A Huffman code with its bits reversed, as the stream holds it (first bit
// lowest).
struct Code {
  std::uint16_t bits = 0;
  std::uint8_t length = 0;
};

constexpr std::uint16_t Reversed(unsigned code, int length) {
  unsigned bits = code;  // its 16 bits reversed by swapping halves of ever larger parts
  bits = ((bits & 0x5555) << 1) | ((bits >> 1) & 0x5555);
  bits = ((bits & 0x3333) << 2) | ((bits >> 2) & 0x3333);
  bits = ((bits & 0x0f0f) << 4) | ((bits >> 4) & 0x0f0f);
  bits = ((bits & 0x00ff) << 8) | ((bits >> 8) & 0x00ff);
  return static_cast<std::uint16_t>(bits >> (16 - length));
}

// Canonical codes for the given code lengths (0: the symbol has no code), as
// RFC 1951, 3.2.2 builds them.
template <std::size_t N>
std::array<Code, N> Canonical(const std::array<std::uint8_t, N>& lengths) {
  std::array<int, kLongestCode + 1> count{};
  for (std::uint8_t l : lengths) ++count[l];
  count[0] = 0;
  std::array<unsigned, kLongestCode + 1> next{};
  for (int l = 1, code = 0; l <= kLongestCode; ++l) {
    code = (code + count[static_cast<std::size_t>(l - 1)]) << 1;
    next[static_cast<std::size_t>(l)] = static_cast<unsigned>(code);
  }
  std::array<Code, N> codes{};
  for (std::size_t s = 0; s < N; ++s) {
    const int l = lengths[s];
    if (l > 0) codes[s] = {Reversed(next[static_cast<std::size_t>(l)]++, l), lengths[s]};
  }
  return codes;
}

// Huffman code lengths of at most `limit` bits for symbols of the given
// frequencies. At least two symbols get a code, as readers expect.
template <std::size_t N>
std::array<std::uint8_t, N> CodeLengths(std::array<std::uint32_t, N> freq, int limit) {
  static_assert(N <= 0x10000);
  std::vector<std::uint64_t> keys;  // frequency and symbol in one number, which sorts as both
  for (std::size_t s = 0; s < N; ++s)
    if (freq[s] > 0) keys.push_back(std::uint64_t{freq[s]} << 16 | s);
  for (std::size_t s = 0; keys.size() < 2 && s < N; ++s) {
    if (freq[s] == 0) {
      freq[s] = 1;
      keys.push_back(std::uint64_t{1} << 16 | s);
    }
  }
  std::sort(keys.begin(), keys.end());
  std::vector<std::size_t> symbols(keys.size());  // the coded symbols, rarest first
  for (std::size_t i = 0; i < keys.size(); ++i) symbols[i] = keys[i] & 0xffff;
  // The tree, built with two queues: leaves in order of frequency, and the
  // nodes made of them, which come out in order too.
  const std::size_t n = symbols.size();
  std::vector<std::uint64_t> weight(2 * n - 1);
  std::vector<std::size_t> parent(2 * n - 1, 0);
  for (std::size_t i = 0; i < n; ++i) weight[i] = freq[symbols[i]];
  std::size_t leaf = 0, node = n, made = n;
  const auto take = [&] {
    if (leaf < n && (node >= made || weight[leaf] <= weight[node])) return leaf++;
    return node++;
  };
  for (; made < 2 * n - 1; ++made) {
    const std::size_t a = take(), b = take();
    weight[made] = weight[a] + weight[b];
    parent[a] = parent[b] = made;
  }
  // Depths from the root down; then, as deflate allows no code longer than
  // `limit`, longer ones are cut and the code made whole again by lengthening
  // the longest codes that can take it.
  std::vector<int> depth(2 * n - 1, 0);
  std::array<int, 64> count{};
  for (std::size_t i = 2 * n - 1; i-- > 0;) {
    if (i + 1 < 2 * n - 1) depth[i] = depth[parent[i]] + 1;
    if (i < n) ++count[static_cast<std::size_t>(std::min(depth[i], limit))];
  }
  std::uint64_t kraft = 0;
  for (int l = 1; l <= limit; ++l)
    kraft += static_cast<std::uint64_t>(count[static_cast<std::size_t>(l)]) << (limit - l);
  while (kraft > (std::uint64_t{1} << limit)) {
    --count[static_cast<std::size_t>(limit)];
    for (int l = limit - 1; l > 0; --l) {
      if (count[static_cast<std::size_t>(l)] > 0) {
        --count[static_cast<std::size_t>(l)];
        count[static_cast<std::size_t>(l + 1)] += 2;
        break;
      }
    }
    --kraft;
  }
  // The shortest lengths to the most frequent symbols.
  std::array<std::uint8_t, N> lengths{};
  std::size_t i = n;
  for (int l = 1; l <= limit; ++l)
    for (int k = 0; k < count[static_cast<std::size_t>(l)]; ++k)
      lengths[symbols[--i]] = static_cast<std::uint8_t>(l);
  return lengths;
}

class BitWriter {
 public:
  explicit BitWriter(unsigned char* at) : at_(at) {}

  void Put(std::uint32_t bits, int count) {
    buffer_ |= static_cast<std::uint64_t>(bits) << count_;
    count_ += count;
    if (count_ >= 32) {
      for (int i = 0; i < 4; ++i) *at_++ = static_cast<unsigned char>(buffer_ >> (8 * i));
      buffer_ >>= 32;
      count_ -= 32;
    }
  }
  void Put(Code code) { Put(code.bits, code.length); }

  // The bits written so far, the last byte filled up with zeros; returns
  // where the stream ends.
  unsigned char* Finish() {
    for (; count_ > 0; count_ -= 8) {
      *at_++ = static_cast<unsigned char>(buffer_);
      buffer_ >>= 8;
    }
    count_ = 0;
    return at_;
  }

 private:
  unsigned char* at_;
  std::uint64_t buffer_ = 0;
  int count_ = 0;
};

// The code lengths of both codes as the code-length alphabet sends them: 0
// to 15 as they are, 16 repeating the length before 3 to 6 times, 17 and 18
// runs of 3 to 10 and 11 to 138 zeros. Each entry is the symbol and its
// extra bits' value.
std::vector<std::pair<std::uint8_t, std::uint8_t>> LengthRuns(
    const std::vector<std::uint8_t>& lengths) {
  std::vector<std::pair<std::uint8_t, std::uint8_t>> runs;
  for (std::size_t i = 0; i < lengths.size();) {
    const std::uint8_t l = lengths[i];
    std::size_t run = 1;
    while (i + run < lengths.size() && lengths[i + run] == l) ++run;
    std::size_t left = run;
    if (l == 0) {
      while (left >= 11) {
        const std::size_t n = std::min<std::size_t>(left, 138);
        runs.push_back({18, static_cast<std::uint8_t>(n - 11)});
        left -= n;
      }
      if (left >= 3) {
        runs.push_back({17, static_cast<std::uint8_t>(left - 3)});
        left = 0;
      }
    } else {
      runs.push_back({l, 0});
      --left;
      while (left >= 3) {
        const std::size_t n = std::min<std::size_t>(left, 6);
        runs.push_back({16, static_cast<std::uint8_t>(n - 3)});
        left -= n;
      }
    }
    for (; left > 0; --left) runs.push_back({l, 0});
    i += run;
  }
  return runs;
}

constexpr int ExtraBitsOfLengthSymbol(std::uint8_t symbol) {
  return symbol == 16 ? 2 : symbol == 17 ? 3 : symbol == 18 ? 7 : 0;
}

// Where the run of `byte` from `from` on ends, at `limit` at most; eight
// bytes at a time.
std::size_t RunEnd(const unsigned char* bytes, std::size_t from, std::size_t limit,
                   unsigned char byte) {
  const std::uint64_t all = std::uint64_t{0x0101010101010101} * byte;
  for (; from + 8 <= limit; from += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, bytes + from, 8);
    if (const std::uint64_t differ = eight ^ all; differ != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                 : std::countl_zero(differ);
      return from + static_cast<std::size_t>(bit / 8);
    }
  }
  while (from < limit && bytes[from] == byte) ++from;
  return from;
}

}  // namespace

void RowDeflate::Match(std::size_t length, std::size_t distance) {
  while (length > 0) {
    std::size_t n = std::min(length, kLongestMatch);
    if (length - n > 0 && length - n < kShortestMatch) n = length - kShortestMatch;
    tokens_.push_back({static_cast<std::uint16_t>(n), static_cast<std::uint16_t>(distance)});
    length -= n;
  }
}

// Bytes as literals, and a run of three or more of the byte before as one
// match one byte back.
void RowDeflate::Runs(const unsigned char* bytes, std::size_t size, int before) {
  std::size_t i = 0;
  while (i < size) {
    if (bytes[i] == before) {
      const std::size_t end = RunEnd(bytes, i + 1, std::min(size, i + kLongestMatch),
                                     static_cast<unsigned char>(before));
      if (end - i >= kShortestMatch) {
        Match(end - i, 1);
        i = end;
        continue;
      }
    }
    tokens_.push_back({0, bytes[i]});
    before = bytes[i];
    ++i;
  }
}

void RowDeflate::Compress(const unsigned char* data, std::size_t stride, std::size_t rows,
                          const std::vector<char>& repeats, std::vector<unsigned char>& out) {
  // The tokens and the checksum. A repeated row is copied from one row back
  // when that is a match.
  tokens_.clear();
  if (stride == 0) rows = 0;
  const bool copies = stride >= kShortestMatch && stride <= kWindow;
  const uLong empty = adler32(0L, Z_NULL, 0);
  uLong adler = empty, row_adler = empty;
  for (std::size_t y = 0; y < rows; ++y) {
    const unsigned char* row = data + y * stride;
    if (copies && y > 0 && repeats[y]) {
      Match(stride, stride);
    } else {
      Runs(row, stride, y > 0 ? row[-1] : -1);
      row_adler = adler32_z(empty, row, stride);
    }
    adler = adler32_combine(adler, row_adler, static_cast<z_off_t>(stride));
  }

  // Symbol frequencies, and the codes: the fixed ones or the picture's own.
  std::array<std::uint32_t, kLiteralLengthCodes> literal_freq{};
  std::array<std::uint32_t, kDistanceCodes> distance_freq{};
  for (Token& t : tokens_) {
    if (t.length == 0) {
      ++literal_freq[t.value];
    } else {
      ++literal_freq[257 + LengthCode(t.length)];
      ++distance_freq[DistanceCode(t.value)];
    }
  }
  literal_freq[kEndOfBlock] = 1;
  std::array<std::uint8_t, kLiteralLengthCodes> fixed_lengths{};
  for (std::size_t s = 0; s < kLiteralLengthCodes; ++s)
    fixed_lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
  std::array<std::uint8_t, kDistanceCodes> fixed_distances{};
  fixed_distances.fill(5);
  const std::array<std::uint8_t, kLiteralLengthCodes> literal_lengths =
      CodeLengths(literal_freq, kLongestCode);
  const std::array<std::uint8_t, kDistanceCodes> distance_lengths =
      CodeLengths(distance_freq, kLongestCode);

  // The code lengths as they would be sent, and the codes that send them.
  std::size_t literal_count = kLiteralLengthsSent, distance_count = kDistanceCodes;
  while (literal_count > 257 && literal_lengths[literal_count - 1] == 0) --literal_count;
  while (distance_count > 1 && distance_lengths[distance_count - 1] == 0) --distance_count;
  std::vector<std::uint8_t> all(
      literal_lengths.begin(),
      literal_lengths.begin() + static_cast<std::ptrdiff_t>(literal_count));
  all.insert(all.end(), distance_lengths.begin(),
             distance_lengths.begin() + static_cast<std::ptrdiff_t>(distance_count));
  const auto runs = LengthRuns(all);
  std::array<std::uint32_t, 19> run_freq{};
  for (const auto& r : runs) ++run_freq[r.first];
  const std::array<std::uint8_t, 19> run_lengths = CodeLengths(run_freq, kLongestLengthCode);
  std::size_t run_code_count = 19;
  while (run_code_count > 4 && run_lengths[kLengthCodeOrder[run_code_count - 1]] == 0)
    --run_code_count;

  // Sizes in bits, leaving out the extra bits, which both ways send alike.
  const auto payload = [&](const auto& lit, const auto& dist) {
    std::uint64_t bits = 0;
    for (std::size_t s = 0; s < kLiteralLengthCodes; ++s)
      bits += std::uint64_t{literal_freq[s]} * lit[s];
    for (std::size_t s = 0; s < kDistanceCodes; ++s)
      bits += std::uint64_t{distance_freq[s]} * dist[s];
    return bits;
  };
  std::uint64_t own_bits = 14 + 3 * run_code_count + payload(literal_lengths, distance_lengths);
  for (const auto& r : runs) own_bits += run_lengths[r.first] + ExtraBitsOfLengthSymbol(r.first);
  const std::uint64_t fixed_bits = payload(fixed_lengths, fixed_distances);
  const bool own = own_bits < fixed_bits;

  // The stream.
  std::uint64_t extra_bits = 0;
  for (std::size_t l = 0; l < kLengthExtra.size(); ++l)
    extra_bits += std::uint64_t{literal_freq[257 + l]} * kLengthExtra[l];
  for (std::size_t d = 0; d < kDistanceCodes; ++d)
    extra_bits += std::uint64_t{distance_freq[d]} * kDistanceExtra[d];
  const std::uint64_t most_bits = std::max(own_bits, fixed_bits) + extra_bits + 3 + 7 + 64;
  out.resize(2 + static_cast<std::size_t>(most_bits / 8) + 8);
  out[0] = 0x78;  // deflate with a 32 KiB window
  out[1] = 0x01;  // no dictionary; the header's check bits
  BitWriter w(out.data() + 2);
  w.Put(1, 1);            // the last block
  w.Put(own ? 2 : 1, 2);  // its own codes, or the fixed ones
  const std::array<Code, kLiteralLengthCodes> literal_codes =
      Canonical(own ? literal_lengths : fixed_lengths);
  const std::array<Code, kDistanceCodes> distance_codes =
      Canonical(own ? distance_lengths : fixed_distances);
  if (own) {
    w.Put(static_cast<std::uint32_t>(literal_count - 257), 5);
    w.Put(static_cast<std::uint32_t>(distance_count - 1), 5);
    w.Put(static_cast<std::uint32_t>(run_code_count - 4), 4);
    for (std::size_t i = 0; i < run_code_count; ++i) w.Put(run_lengths[kLengthCodeOrder[i]], 3);
    const std::array<Code, 19> run_codes = Canonical(run_lengths);
    for (const auto& r : runs) {
      w.Put(run_codes[r.first]);
      w.Put(r.second, ExtraBitsOfLengthSymbol(r.first));
    }
  }
  for (const Token& t : tokens_) {
    if (t.length == 0) {
      w.Put(literal_codes[t.value]);
      continue;
    }
    const std::size_t l = LengthCode(t.length), d = DistanceCode(t.value);
    w.Put(literal_codes[257 + l]);
    w.Put(static_cast<std::uint32_t>(t.length - kLengthBase[l]), kLengthExtra[l]);
    w.Put(distance_codes[d]);
    w.Put(static_cast<std::uint32_t>(t.value - kDistanceBase[d]), kDistanceExtra[d]);
  }
  w.Put(literal_codes[kEndOfBlock]);
  unsigned char* end = w.Finish();
  for (int shift = 24; shift >= 0; shift -= 8) *end++ = static_cast<unsigned char>(adler >> shift);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace lintok
