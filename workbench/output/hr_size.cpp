// SPDX-License-Identifier: Apache-2.0
#include "output/hr_size.h"

#include "core/catalogue.h"

namespace lintok {
namespace {

struct Sizes {
  std::size_t position;  // 1-based place of the letter in the family name
  int h, l, m;
};

}  // namespace

int HrSize(int dll_no, int symbology, std::string_view bar_font_name) {
  Sizes sizes{};
  const SymbologyId id{dll_no, symbology};
  if (dll_no == kLibraryA && symbology >= LINTOK_A_CODE39 && symbology <= LINTOK_A_CLSI_CODABAR) {
    sizes = {5, 12, 18, 16};  // the height letter 5th, as in "QX39MD36"
  } else if (id == InA(LINTOK_A_MSI)) {
    sizes = {6, 12, 18, 16};  // 6th, as in "QXMSIM36"
  } else if (HasPackagingDigit(id)) {
    sizes = {6, 10, 18, 14};  // 6th, as in "QX128H36"
  } else if (IsCode128(id)) {
    sizes = {6, 10, 16, 14};
  } else {
    return kDefaultHrSize;
  }
  if (bar_font_name.size() < sizes.position) return kDefaultHrSize;
  switch (bar_font_name[sizes.position - 1]) {
    case 'H':
      return sizes.h;
    case 'L':
      return sizes.l;
    case 'M':
      return sizes.m;
    default:
      return kDefaultHrSize;
  }
}

}  // namespace lintok
