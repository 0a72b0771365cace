// SPDX-License-Identifier: Apache-2.0
#include "variants.h"

namespace lintok::fonts::testing {

Variant VariantOf(int library, int code) {
  if (library == 0) {
    switch (code) {
      case 1:
      case 2:
        return {Symbology::Code39, ZxingFormat::Code39, "code39"};
      case 3:
      case 4:
        return {Symbology::Code39, ZxingFormat::Code39FullAscii, "code39"};
      case 5:
      case 6:
      case 7:
        return {Symbology::Interleaved25, ZxingFormat::Itf, "i25"};
      case 8:
        return {Symbology::Code93, ZxingFormat::Code93, "code93"};
      case 9:
      case 10:
        return {Symbology::Codabar, ZxingFormat::Codabar, "codabar"};
      default:
        return {Symbology::Msi, std::nullopt, nullptr};
    }
  }
  switch (code) {
    case 1:
      return {Symbology::EanUpc, ZxingFormat::Ean13, "ean13"};
    case 2:
      return {Symbology::EanUpc, ZxingFormat::Ean8, "ean8"};
    case 3:
      return {Symbology::EanUpc, ZxingFormat::UpcA, "ean13 upca"};
    case 4:
      return {Symbology::EanUpc, ZxingFormat::UpcE, "upce"};
    default:
      return {Symbology::Code128, ZxingFormat::Code128, "code128"};
  }
}

}  // namespace lintok::fonts::testing
