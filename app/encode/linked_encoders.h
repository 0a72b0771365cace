// SPDX-License-Identifier: Apache-2.0
// The encoder libraries linked into the program, behind the interface the
// copy code calls them through.
#pragma once

#include "core/services/encoder_libraries.h"
#include "encoder_call.h"

namespace lintok {

class LinkedEncoders final : public EncoderLibraries {
 public:
  std::string TTFBarA(std::int32_t code, const std::string& data) override {
    return EncoderCall(::TTFBarA, code, data);
  }
  std::string TTFTextA(std::int32_t code, const std::string& data) override {
    return EncoderCall(::TTFTextA, code, data);
  }
  std::string TTFBarB(std::int32_t code, const std::string& data) override {
    return EncoderCall(::TTFBarB, code, data);
  }
  std::string TTFTextB(std::int32_t code, const std::string& data) override {
    return EncoderCall(::TTFTextB, code, data);
  }
};

}  // namespace lintok
