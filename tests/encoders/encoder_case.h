// SPDX-License-Identifier: Apache-2.0
// A row of an encoder table: the data and what the library's bar and text
// entry points (TTFBarA and TTFTextA, or TTFBarB and TTFTextB) return for it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "encoder_call.h"

namespace lintok::testing {

struct EncoderCase {
  std::int32_t code;
  std::string data;
  std::string bars;
  std::string text;
};

// Data written as text pieces and byte values, e.g. Data({"a", 131, 1, "b"}).
class Piece {
 public:
  Piece(const char* text) : s_(text) {}
  Piece(int value) : s_(1, static_cast<char>(value)) {}
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

inline std::string Data(std::initializer_list<Piece> pieces) {
  std::string s;
  for (const Piece& p : pieces) s += p.str();
  return s;
}

// Data that the encoder cannot use comes back as it is from both calls.
inline EncoderCase Unchanged(std::int32_t code, const std::string& data) {
  return {code, data, data, data};
}

// The bar and text entry points of the library a test program checks; its
// entry_test.cpp names them.
struct EntryPoints {
  EntryPoint bars;
  EntryPoint text;
};
const EntryPoints& LibraryUnderTest();

inline std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

inline void ExpectEncodes(const EncoderCase& c) {
  SCOPED_TRACE("code " + std::to_string(c.code) + ", data \"" + Escaped(c.data) + "\"");
  EXPECT_BYTES(Call(LibraryUnderTest().bars, c.code, c.data), c.bars);
  EXPECT_BYTES(Call(LibraryUnderTest().text, c.code, c.data), c.text);
}

}  // namespace lintok::testing
