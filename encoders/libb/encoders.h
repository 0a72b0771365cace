// SPDX-License-Identifier: Apache-2.0
// Library B's encoders. Each fills `result` with the font string or, for
// Output::Text, the human-readable text, or with the data unchanged when the
// data holds nothing it can encode.
#pragma once

#include "frame/bytes.h"
#include "lintok/encoders.h"

namespace lintok {

// The most data bytes library B takes: the entry refuses longer data, and
// Code 128 cuts its data to this, so the bounds of its output follow from it.
constexpr std::size_t kMaxData = 96;

// `code`: LINTOK_B_EAN13, LINTOK_B_EAN8, LINTOK_B_UPCA or LINTOK_B_UPCE.
void EncodeEanUpc(int code, Bytes data, Output out, Symbol& result);
// `code`: LINTOK_B_CODE128_AUTO, LINTOK_B_CODE128_A, _B or _C (the start
// subset), or LINTOK_B_EAN14 or LINTOK_B_SSCC (the number in subset C).
void EncodeCode128(int code, Bytes data, Output out, Symbol& result);

}  // namespace lintok
