#include "escapes.h"

namespace lintok {

void DecodeEscapes(Bytes in, Symbol& out) {
  std::size_t i = 0;
  while (i < in.size()) {
    unsigned char c = in[i];
    if (c == '\\' && i + 3 < in.size() && IsDigit(in[i + 1]) && IsDigit(in[i + 2]) &&
        IsDigit(in[i + 3])) {
      int value = (in[i + 1] - '0') * 100 + (in[i + 2] - '0') * 10 + (in[i + 3] - '0');
      if (value < 128) {
        out.push(value == 0 ? 128 : value);
        i += 4;
        continue;
      }
    }
    out.push(c);
    ++i;
  }
}

}  // namespace lintok
