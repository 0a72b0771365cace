// SPDX-License-Identifier: Apache-2.0
// The encoder libraries linked into the program, behind the interface the
// copy code calls them through.
#pragma once

#include "core/services/encoder_libraries.h"
#include "lintok/encoders.h"

namespace lintok {

class LinkedEncoders final : public EncoderLibraries {
 public:
  std::string TTFBarA(std::int32_t code, const std::string& data) override {
    return Call(::TTFBarA, code, data);
  }
  std::string TTFTextA(std::int32_t code, const std::string& data) override {
    return Call(::TTFTextA, code, data);
  }
  std::string TTFBarB(std::int32_t code, const std::string& data) override {
    return Call(::TTFBarB, code, data);
  }
  std::string TTFTextB(std::int32_t code, const std::string& data) override {
    return Call(::TTFTextB, code, data);
  }

 private:
  template <class Entry>
  static std::string Call(Entry entry, std::int32_t code, const std::string& data) {
    char* result = entry(code, data.c_str());
    if (result == nullptr) return {};
    std::string bytes(result, SysStringByteLen(result));
    SysFreeString(result);
    return bytes;
  }
};

}  // namespace lintok
