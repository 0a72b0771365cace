#include "encoders.h"

namespace lintok {

void EncodeCode39(int /*variant*/, Bytes data, Output /*out*/, Symbol& result) {
  result.assign(data);  // not yet written
}

}  // namespace lintok
