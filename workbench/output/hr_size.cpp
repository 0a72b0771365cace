#include "hr_size.h"

namespace lintok {
namespace {

struct Sizes {
  std::size_t position;  // 1-based place of the letter in the family name
  int h, l, m;
};

}  // namespace

int HrSize(int dll_no, int symbology, std::string_view bar_font_name) {
  Sizes sizes{};
  if (dll_no == 0 && symbology >= 1 && symbology <= 10) {
    sizes = {5, 12, 18, 16};
  } else if (dll_no == 0 && symbology == 11) {
    sizes = {6, 12, 18, 16};
  } else if (dll_no == 1 && (symbology == 5 || symbology == 6)) {
    sizes = {6, 10, 18, 14};
  } else if (dll_no == 1 && symbology >= 7 && symbology <= 10) {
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
