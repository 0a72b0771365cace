// SPDX-License-Identifier: Apache-2.0
#include "output/hot_key_data.h"

#include "core/catalogue.h"

namespace lintok {
namespace {

void ToLength(std::string& data, std::size_t length) {
  data.resize(length, '0');  // cuts, or fills with "0" on the right
}

}  // namespace

std::optional<std::string> HotKeyData(int dll_no, int symbology, const Windows1252Text& text) {
  if (text.length == 0 || text.unmapped != 0) return std::nullopt;
  std::string data = text.bytes;
  if (dll_no != kLibraryB) return data;
  const SymbologyId id{dll_no, symbology};
  if ((IsRetail(id) || HasPackagingDigit(id)) && !text.all_digits) return std::nullopt;
  switch (symbology) {
    case LINTOK_B_UPCE:  // number system 0 or 1
      if (data[0] >= '2' && data[0] <= '9') data[0] = '0';
      ToLength(data, 7);
      break;
    case LINTOK_B_EAN14:
      ToLength(data, 13);
      if (data[0] == '9') data[0] = '0';
      break;
    case LINTOK_B_SSCC:
      if (data.size() > 16) data.resize(16);
      break;
    default:
      break;
  }
  return data;
}

}  // namespace lintok
