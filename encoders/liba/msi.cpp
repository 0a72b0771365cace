#include "encoders.h"

namespace lintok {

void EncodeMsi(int /*mode*/, Bytes data, Output /*out*/, Symbol& result) {
  result.assign(data);  // not yet written
}

}  // namespace lintok
