// SPDX-License-Identifier: Apache-2.0
// Byte strings as the encoders see them: the caller's data as a bounded view,
// and a fixed-capacity buffer that each encoder fills with its result.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lintok {

// What an encoder returns: the font string (bars) or the human-readable text.
enum class Output : bool { Bars, Text };

// The caller's bytes up to the first zero byte, never more than a given count.
class Bytes {
 public:
  constexpr Bytes() = default;
  constexpr Bytes(const unsigned char* p, std::size_t n) : p_(p), n_(n) {}
  // Counts at most `limit` bytes of a zero-terminated string; null is empty.
  static Bytes FromCString(const char* s, std::size_t limit) {
    if (s == nullptr) return {};
    const void* zero = std::memchr(s, 0, limit);
    // memchr may read past a shorter string only up to its zero byte, which it stops at.
    std::size_t n = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - s) : limit;
    return {reinterpret_cast<const unsigned char*>(s), n};
  }
  template <std::size_t N>
  static constexpr Bytes Of(const char (&s)[N]) {
    return {reinterpret_cast<const unsigned char*>(s), N - 1};
  }

  constexpr std::size_t size() const { return n_; }
  constexpr bool empty() const { return n_ == 0; }
  constexpr unsigned char operator[](std::size_t i) const { return p_[i]; }
  constexpr const unsigned char* begin() const { return p_; }
  constexpr const unsigned char* end() const { return p_ + n_; }
  constexpr Bytes first(std::size_t n) const { return {p_, n < n_ ? n : n_}; }

 private:
  const unsigned char* p_ = nullptr;
  std::size_t n_ = 0;
};

// A byte string built by appending, on the stack. Every encoder's output fits:
// the longest is Code 128 with a subset change before each of 96 bytes.
//
// push() checks each byte against the capacity. An encoder that knows the most
// bytes it can write writes through a Writer instead (see Rewrite), which the
// compiler checks once against the capacity.
class Symbol {
 public:
  static constexpr std::size_t kCapacity = 512;

  class Writer;
  // Empties the symbol for at most `Max` new bytes, appended through the
  // returned writer without a check per byte; the writer sets the size when it
  // goes out of scope. The caller proves the bound from its data limit.
  template <std::size_t Max>
  Writer Rewrite();

  void push(unsigned char c) {
    if (n_ < kCapacity) b_[n_++] = c;
  }
  void push(char c) { push(static_cast<unsigned char>(c)); }
  void push(int c) { push(static_cast<unsigned char>(c)); }
  void append(Bytes s) {
    for (unsigned char c : s) push(c);
  }
  void assign(Bytes s) {
    n_ = 0;
    append(s);
  }
  void pop() {
    if (n_ > 0) --n_;
  }
  void clear() { n_ = 0; }
  void resize(std::size_t n) {
    if (n <= n_) n_ = n;
  }

  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  unsigned char& operator[](std::size_t i) { return b_[i]; }
  unsigned char operator[](std::size_t i) const { return b_[i]; }
  unsigned char back() const { return b_[n_ - 1]; }
  const unsigned char* data() const { return b_; }
  unsigned char* begin() { return b_; }
  unsigned char* end() { return b_ + n_; }
  const unsigned char* begin() const { return b_; }
  const unsigned char* end() const { return b_ + n_; }
  Bytes view() const { return {b_, n_}; }

 private:
  unsigned char b_[kCapacity];
  std::size_t n_ = 0;
};

// Appends to a Symbol up to the bound its Rewrite named; debug builds assert
// the bound on every byte. Only the writer writes the symbol while it lives.
class Symbol::Writer {
 public:
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() { symbol_.n_ = size(); }

  void put(unsigned char c) {
    assert(p_ < end_);
    *p_++ = c;
  }
  void put(char c) { put(static_cast<unsigned char>(c)); }
  void put(int c) { put(static_cast<unsigned char>(c)); }
  void put(Bytes s) {
    assert(s.size() <= static_cast<std::size_t>(end_ - p_));
    if (!s.empty()) std::memcpy(p_, s.begin(), s.size());
    p_ += s.size();
  }
  // Takes back the last byte written.
  void pop() {
    assert(p_ > symbol_.b_);
    --p_;
  }
  std::size_t size() const { return static_cast<std::size_t>(p_ - symbol_.b_); }

 private:
  friend class Symbol;
  Writer(Symbol& symbol, std::size_t max) : symbol_(symbol), p_(symbol.b_), end_(symbol.b_ + max) {}

  Symbol& symbol_;
  unsigned char* p_;
  [[maybe_unused]] unsigned char* end_;  // for the assertions
};

template <std::size_t Max>
Symbol::Writer Symbol::Rewrite() {
  static_assert(Max <= kCapacity, "the bound must fit the symbol");
  n_ = 0;
  return Writer(*this, Max);
}

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Keeps the bytes of a text that a reader shows: 32 to 127.
inline void KeepPrintable(Bytes in, Symbol& out) {
  for (unsigned char c : in)
    if (c >= 32 && c < 128) out.push(c);
}

}  // namespace lintok
