// SPDX-License-Identifier: Apache-2.0
// The entry points of the two encoder libraries. Each call encodes `data` (up
// to its first zero byte) and returns the library's string: the font string
// (Bar) or the human-readable text (Text); empty for data the library refuses.
#pragma once

#include <cstdint>
#include <string>

namespace lintok {

class EncoderLibraries {
 public:
  virtual ~EncoderLibraries() = default;
  virtual std::string TTFBarA(std::int32_t code, const std::string& data) = 0;
  virtual std::string TTFTextA(std::int32_t code, const std::string& data) = 0;
  virtual std::string TTFBarB(std::int32_t code, const std::string& data) = 0;
  virtual std::string TTFTextB(std::int32_t code, const std::string& data) = 0;
};

}  // namespace lintok
