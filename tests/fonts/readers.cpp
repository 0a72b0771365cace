// SPDX-License-Identifier: Apache-2.0
#define ZX_USE_UTF8
#include "readers.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace lintok::fonts::testing {

std::optional<std::string> ReadWithZxing(const Raster& raster, ZxingFormat format) {
  ZXing::BarcodeFormat f = ZXing::BarcodeFormat::None;
  switch (format) {
    case ZxingFormat::Code39:
    case ZxingFormat::Code39FullAscii:
      f = ZXing::BarcodeFormat::Code39;
      break;
    case ZxingFormat::Itf:
      f = ZXing::BarcodeFormat::ITF;
      break;
    case ZxingFormat::Code93:
      f = ZXing::BarcodeFormat::Code93;
      break;
    case ZxingFormat::Codabar:
      f = ZXing::BarcodeFormat::Codabar;
      break;
    case ZxingFormat::Code128:
      f = ZXing::BarcodeFormat::Code128;
      break;
    case ZxingFormat::Ean13:
      f = ZXing::BarcodeFormat::EAN13;
      break;
    case ZxingFormat::Ean8:
      f = ZXing::BarcodeFormat::EAN8;
      break;
    case ZxingFormat::UpcA:
      f = ZXing::BarcodeFormat::UPCA;
      break;
    case ZxingFormat::UpcE:
      f = ZXing::BarcodeFormat::UPCE;
      break;
  }
  const std::vector<uint8_t> luminance = raster.Luminance();
  ZXing::ImageView image(luminance.data(), raster.width, raster.height, ZXing::ImageFormat::Lum);
  ZXing::DecodeHints hints;
  hints.setFormats(f);
  hints.setTryHarder(true);
  hints.setTryCode39ExtendedMode(format == ZxingFormat::Code39FullAscii);
  hints.setReturnCodabarStartEnd(true);
  const ZXing::Result result = ZXing::ReadBarcode(image, hints);
  if (!result.isValid()) return std::nullopt;
  const ZXing::ByteArray& bytes = result.bytes();
  return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> ReadMsi(const std::vector<double>& elements) {
  // Start (wide bar, narrow space), four bits a digit, stop (narrow bar,
  // wide space, narrow bar). Narrow is 1 module, wide 2.
  const size_t n = elements.size();
  if (n < 2 + 8 + 3 || (n - 5) % 8 != 0) return std::nullopt;
  const auto wide = [&](size_t i) { return elements[i] > 1.5; };
  if (!wide(0) || wide(1) || wide(n - 3) || !wide(n - 2) || wide(n - 1)) return std::nullopt;
  std::string digits;
  for (size_t at = 2; at + 3 < n; at += 8) {
    int value = 0;
    for (size_t bit = 0; bit < 4; ++bit) {
      const size_t i = at + 2 * bit;
      if (wide(i) == wide(i + 1)) return std::nullopt;
      value = value * 2 + (wide(i) ? 1 : 0);
    }
    if (value > 9) return std::nullopt;
    digits.push_back(static_cast<char>('0' + value));
  }
  // Modulo 10 check: from the right, odd positions doubled (digit sum).
  int sum = 0;
  for (size_t k = 1; k < digits.size(); ++k) {
    int d = digits[digits.size() - 1 - k] - '0';
    if (k % 2 == 1) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
  }
  if ((10 - sum % 10) % 10 != digits.back() - '0') return std::nullopt;
  return digits;
}

}  // namespace lintok::fonts::testing
