// libQXBCA_32: the linear symbologies.
#include "encoders.h"
#include "entry.h"
#include "lintok/encoders.h"

namespace lintok {
namespace {

void DispatchA(std::int32_t code, Bytes data, Output out, Symbol& result) {
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
      return EncodeCode39(code, data, out, result);
    case 5:
    case 6:
    case 7:
      return EncodeInterleaved25(code - 5, data, out, result);
    case 8:
      return EncodeCode93(0, data, out, result);
    case 9:
    case 10:
      return EncodeCodabar(code - 9, data, out, result);
    case 11:
      return EncodeMsi(0, data, out, result);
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
