// Library B's encoders. Each fills `result` with the font string or, for
// Output::Text, the human-readable text, or with the data unchanged when the
// data holds nothing it can encode.
#pragma once

#include "bytes.h"

namespace lintok {

// code 1 EAN-13, 2 EAN-8, 3 UPC-A, 4 UPC-E.
void EncodeEanUpc(int code, Bytes data, Output out, Symbol& result);
// mode 0 automatic start, 1 to 3 start in A, B, C; 4 EAN-14; 5 SSCC.
void EncodeCode128(int mode, Bytes data, Output out, Symbol& result);

}  // namespace lintok
