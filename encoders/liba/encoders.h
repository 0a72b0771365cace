// Library A's encoders. Each fills `result` with the font string or, for
// Output::Text, the human-readable text, or with the data unchanged when the
// data holds nothing it can encode.
#pragma once

#include "bytes.h"

namespace lintok {

void EncodeCode39(int variant, Bytes data, Output out, Symbol& result);
void EncodeInterleaved25(int mode, Bytes data, Output out, Symbol& result);
void EncodeCode93(int mode, Bytes data, Output out, Symbol& result);
void EncodeCodabar(int mode, Bytes data, Output out, Symbol& result);
void EncodeMsi(int mode, Bytes data, Output out, Symbol& result);

}  // namespace lintok
