// SPDX-License-Identifier: Apache-2.0
// libQXBCA_32: the linear symbologies.
#include "frame/entry.h"
#include "liba/encoders.h"
#include "lintok/encoders.h"

namespace lintok {
namespace {

void DispatchA(std::int32_t code, Bytes data, Output out, Symbol& result) {
  switch (code) {
    case LINTOK_A_CODE39:
    case LINTOK_A_CODE39_MOD43:
    case LINTOK_A_CODE39_FULL_ASCII:
    case LINTOK_A_CODE39_FULL_ASCII_MOD43:
      return EncodeCode39(code, data, out, result);
    case LINTOK_A_I25:
    case LINTOK_A_I25_USS:
    case LINTOK_A_I25_OPCC:
      return EncodeInterleaved25(code - LINTOK_A_I25, data, out, result);
    case LINTOK_A_CODE93:
      return EncodeCode93(data, out, result);
    case LINTOK_A_CODABAR:
    case LINTOK_A_CLSI_CODABAR:
      return EncodeCodabar(code - LINTOK_A_CODABAR, data, out, result);
    case LINTOK_A_MSI:
      return EncodeMsi(data, out, result);
    default:
      return result.assign(data);
  }
}

}  // namespace
}  // namespace lintok

extern "C" LINTOK_EXPORT char* LINTOK_CALL TTFBarA(int32_t code, const char* data) {
  return lintok::RunEntry(code, data, lintok::kMaxData, lintok::Output::Bars, lintok::DispatchA);
}

extern "C" LINTOK_EXPORT char* LINTOK_CALL TTFTextA(int32_t code, const char* data) {
  return lintok::RunEntry(code, data, lintok::kMaxData, lintok::Output::Text, lintok::DispatchA);
}
