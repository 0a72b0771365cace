// SPDX-License-Identifier: Apache-2.0
// One call of the linked encoder libraries, its automation string copied out
// and freed.
#pragma once

#include <cstdint>
#include <string>

#include "core/catalogue.h"
#include "lintok/encoders.h"

namespace lintok {

// The entry point's result as bytes. The encoders take zero-terminated data:
// data holding a NUL must not come here (the refusal rule refuses it), or its
// rest is lost.
inline std::string EncoderCall(char* (*entry)(std::int32_t, const char*), std::int32_t code,
                               const std::string& data) {
  char* result = entry(code, data.c_str());
  if (result == nullptr) return {};
  std::string bytes(result, SysStringByteLen(result));
  SysFreeString(result);
  return bytes;
}

// The font string, or with `text` the readable text, of `data` in `row`.
inline std::string EncodeRow(const SymbologyRow& row, const std::string& data, bool text = false) {
  const bool a = row.DLLNo == kLibraryA;
  return EncoderCall(text ? (a ? ::TTFTextA : ::TTFTextB) : (a ? ::TTFBarA : ::TTFBarB),
                     row.Symbology, data);
}

}  // namespace lintok
