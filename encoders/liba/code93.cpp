#include "encoders.h"

namespace lintok {

void EncodeCode93(int /*mode*/, Bytes data, Output /*out*/, Symbol& result) {
  result.assign(data);  // not yet written
}

}  // namespace lintok
