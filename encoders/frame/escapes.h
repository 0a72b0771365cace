// Backslash escapes for control characters in data typed as text:
// "\ddd" with a decimal value below 128 stands for that byte; "\000" for NUL,
// which a zero-terminated string cannot hold, and becomes byte 128.
#pragma once

#include "bytes.h"

namespace lintok {

// Writes `in` to `out` with every qualifying escape replaced by its byte.
// A replaced byte is never the start of a further escape.
void DecodeEscapes(Bytes in, Symbol& out);

}  // namespace lintok
