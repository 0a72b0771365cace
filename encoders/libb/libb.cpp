// SPDX-License-Identifier: Apache-2.0
// libQXBCB_32: EAN/UPC, Code 128 and the GS1 numbers in Code 128.
#include "frame/entry.h"
#include "libb/encoders.h"
#include "lintok/encoders.h"

namespace lintok {
namespace {

void DispatchB(std::int32_t code, Bytes data, Output out, Symbol& result) {
  if (code >= LINTOK_B_EAN13 && code <= LINTOK_B_UPCE) return EncodeEanUpc(code, data, out, result);
  if (code >= LINTOK_B_EAN14 && code <= LINTOK_B_CODE128_C)
    return EncodeCode128(code, data, out, result);
  result.assign(data);
}

}  // namespace
}  // namespace lintok

extern "C" LINTOK_EXPORT char* LINTOK_CALL TTFBarB(int32_t code, const char* data) {
  return lintok::RunEntry(code, data, lintok::kMaxData, lintok::Output::Bars, lintok::DispatchB);
}

extern "C" LINTOK_EXPORT char* LINTOK_CALL TTFTextB(int32_t code, const char* data) {
  return lintok::RunEntry(code, data, lintok::kMaxData, lintok::Output::Text, lintok::DispatchB);
}
