// SPDX-License-Identifier: Apache-2.0
// How the test draws and reads each symbology variant: its font's symbology,
// the ZXing-cpp format it is read with (none: read from its bar widths, as
// MSI Plessey), and the ZBar symbologies that read it.
#pragma once

#include <optional>

#include "builder/families.h"
#include "readers.h"

namespace lintok::fonts::testing {

struct Variant {
  Symbology symbology;
  std::optional<ZxingFormat> zxing;  // none: read with ReadMsi
  const char* zbar;                  // symbologies zbar reads it with; nullptr: none
};

// `library` 0 for TTFBarA, 1 for TTFBarB; `code` the symbology code.
Variant VariantOf(int library, int code);

}  // namespace lintok::fonts::testing
