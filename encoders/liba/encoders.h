// SPDX-License-Identifier: Apache-2.0
// Library A's encoders. Each fills `result` with the font string or, for
// Output::Text, the human-readable text, or with the data unchanged when the
// data holds nothing it can encode.
#pragma once

#include "frame/bytes.h"
#include "lintok/encoders.h"

namespace lintok {

// The most data bytes library A takes: the entry refuses longer data, and each
// encoder cuts its data to this, so the bounds of their output follow from it.
constexpr std::size_t kMaxData = 48;

// `variant`: the library's code of a Code 3 of 9 variant (LINTOK_A_CODE39...).
void EncodeCode39(int variant, Bytes data, Output out, Symbol& result);
void EncodeInterleaved25(int mode, Bytes data, Output out, Symbol& result);
void EncodeCode93(Bytes data, Output out, Symbol& result);
void EncodeCodabar(int mode, Bytes data, Output out, Symbol& result);
void EncodeMsi(Bytes data, Output out, Symbol& result);

}  // namespace lintok
