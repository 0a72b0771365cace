#include "encoders.h"

namespace lintok {

void EncodeEanUpc(int /*code*/, Bytes data, Output /*out*/, Symbol& result) {
  result.assign(data);  // not yet written
}

}  // namespace lintok
