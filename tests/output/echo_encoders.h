// SPDX-License-Identifier: Apache-2.0
// Encoders that answer with what they were given, so that a test sees which
// data reached which entry point.
#pragma once

#include <string>
#include <vector>

#include "core/services/encoder_libraries.h"

namespace lintok::testing {

class EchoEncoders final : public EncoderLibraries {
 public:
  std::string TTFBarA(std::int32_t code, const std::string& data) override {
    return Echo("BarA", code, data);
  }
  std::string TTFTextA(std::int32_t code, const std::string& data) override {
    return Echo("TextA", code, data);
  }
  std::string TTFBarB(std::int32_t code, const std::string& data) override {
    return Echo("BarB", code, data);
  }
  std::string TTFTextB(std::int32_t code, const std::string& data) override {
    return Echo("TextB", code, data);
  }
  std::vector<std::string> calls;
  bool refuse = false;  // every call returns the empty string

 private:
  std::string Echo(const char* entry, std::int32_t code, const std::string& data) {
    std::string call = std::string(entry) + '(' + std::to_string(code) + ',' +
                       data.substr(0, data.find('\0')) + ')';
    calls.push_back(call);
    return refuse ? std::string() : call;
  }
};

}  // namespace lintok::testing
