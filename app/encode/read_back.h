// SPDX-License-Identifier: Apache-2.0
// A drawn barcode read back and compared with the data it was drawn from.
// ZXing-cpp reads every symbology it knows; MSI Plessey is read from its bar
// widths. The data gives the reading through the symbology's readable text
// (check characters included); characters a readable text leaves out
// (controls) are left out of the reading too.
#pragma once

#include <optional>
#include <string>

#include "core/catalogue.h"
#include "grey_picture.h"

namespace lintok {

struct ReadBack {
  bool matches = false;
  std::optional<std::string> read;  // none: no barcode found
  std::string expected;
};

ReadBack ReadAndCompare(const SymbologyRow& row, const std::string& data,
                        const GreyPicture& picture);

}  // namespace lintok
