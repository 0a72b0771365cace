// SPDX-License-Identifier: Apache-2.0
// The GS1 numbers drawn in Code 128: the 14-digit trade item number under
// application identifier (01) and the 18-digit serial shipping container code
// under (00), as the GS1 General Specifications define them, in Code 128
// with FNC1 after the start (GS1-128).
#pragma once

#include "frame/bytes.h"

namespace lintok {

enum class Gs1Number { Ean14, Sscc };

// Byte that stands for FNC1 in Code 128 data.
constexpr unsigned char kFnc1Byte = 135;

// Writes the element string of the number in `data` to `element`: FNC1, the
// two digits of the application identifier, the number with its check digit.
// Only the digits of `data` count; false when it has none.
bool Gs1ElementString(Gs1Number kind, Bytes data, Symbol& element);

// The human-readable form of an element string: "(01)  " and the number.
void Gs1Text(Bytes element, Symbol& text);

}  // namespace lintok
