// SPDX-License-Identifier: Apache-2.0
// A row of an encoder table: the data and what TTFBarA and TTFTextA return for it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "encoder_call.h"

namespace lintok::testing {

struct EncoderCase {
  std::int32_t code;
  std::string data;
  std::string bars;
  std::string text;
};

// Data that the encoder cannot use comes back as it is from both calls.
inline EncoderCase Unchanged(std::int32_t code, const std::string& data) {
  return {code, data, data, data};
}

inline std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

inline void ExpectEncodes(const EncoderCase& c) {
  SCOPED_TRACE("code " + std::to_string(c.code) + ", data \"" + Escaped(c.data) + "\"");
  EXPECT_BYTES(Call(TTFBarA, c.code, c.data), c.bars);
  EXPECT_BYTES(Call(TTFTextA, c.code, c.data), c.text);
}

}  // namespace lintok::testing
