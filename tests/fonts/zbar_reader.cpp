// SPDX-License-Identifier: Apache-2.0
// ZBar's image scanner in its own file: its C++ headers and ZXing-cpp's
// declare names that clash.
#include <zbar.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "readers.h"

namespace lintok::fonts::testing {

std::optional<std::string> ReadWithZbar(const Raster& raster, std::string_view symbologies) {
  using Scanner =
      std::unique_ptr<zbar::zbar_image_scanner_t, void (*)(zbar::zbar_image_scanner_t*)>;
  using Image = std::unique_ptr<zbar::zbar_image_t, void (*)(zbar::zbar_image_t*)>;
  Scanner scanner(zbar::zbar_image_scanner_create(), zbar::zbar_image_scanner_destroy);
  zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  for (size_t at = 0; at < symbologies.size();) {
    size_t end = std::min(symbologies.find(' ', at), symbologies.size());
    const std::string setting = std::string(symbologies.substr(at, end - at)) + ".enable";
    zbar::zbar_image_scanner_parse_config(scanner.get(), setting.c_str());
    at = end + 1;
  }
  std::vector<uint8_t> luminance = raster.Luminance();
  Image image(zbar::zbar_image_create(), zbar::zbar_image_destroy);
  zbar::zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
  zbar::zbar_image_set_size(image.get(), static_cast<unsigned>(raster.width),
                            static_cast<unsigned>(raster.height));
  zbar::zbar_image_set_data(image.get(), luminance.data(), luminance.size(), nullptr);
  if (zbar::zbar_scan_image(scanner.get(), image.get()) <= 0) return std::nullopt;
  // One line a symbol found, as zbarimg --raw prints them.
  std::string out;
  for (const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image.get()); symbol;
       symbol = zbar::zbar_symbol_next(symbol)) {
    if (!out.empty()) out.push_back('\n');
    out.append(zbar::zbar_symbol_get_data(symbol), zbar::zbar_symbol_get_data_length(symbol));
  }
  return out;
}

}  // namespace lintok::fonts::testing
