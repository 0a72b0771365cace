// SPDX-License-Identifier: Apache-2.0
#include "read_back.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>

#include "bar_width_reader.h"
#include "encoder_call.h"

namespace lintok {
namespace {

// The readable text leaves out the control characters below 32 (DEL stays).
std::string WithoutControls(std::string_view text) {
  std::string out;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 32) out.push_back(c);
  return out;
}

std::string Digits(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c >= '0' && c <= '9') out.push_back(c);
  return out;
}

ZXing::BarcodeFormat FormatOf(const SymbologyRow& row) {
  using ZXing::BarcodeFormat;
  switch (row.Family) {
    case BarFamily::kCode39:
      return BarcodeFormat::Code39;
    case BarFamily::kInterleaved25:
      return BarcodeFormat::ITF;
    case BarFamily::kCode93:
      return BarcodeFormat::Code93;
    case BarFamily::kCodabar:
      return BarcodeFormat::Codabar;
    case BarFamily::kMsi:
      return BarcodeFormat::None;  // no reader knows it: read from its bar widths
    case BarFamily::kCode128:
      return BarcodeFormat::Code128;
    case BarFamily::kEanUpc:
      break;
  }
  const SymbologyId id = row.Id();
  return id == InB(LINTOK_B_EAN13)  ? BarcodeFormat::EAN13
         : id == InB(LINTOK_B_EAN8) ? BarcodeFormat::EAN8
         : id == InB(LINTOK_B_UPCA) ? BarcodeFormat::UPCA
                                    : BarcodeFormat::UPCE;
}

std::optional<std::string> Read(const SymbologyRow& row, const GreyPicture& picture,
                                bool full_ascii) {
  const ZXing::BarcodeFormat format = FormatOf(row);
  if (format == ZXing::BarcodeFormat::None) return ReadMsi(picture);
  if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
  ZXing::ImageView image(picture.pixels.data(), picture.width, picture.height,
                         ZXing::ImageFormat::Lum);
  ZXing::DecodeHints hints;
  hints.setFormats(format);
  hints.setTryHarder(true);
  hints.setTryCode39ExtendedMode(full_ascii);
  hints.setReturnCodabarStartEnd(true);
  const ZXing::Result result = ZXing::ReadBarcode(image, hints);
  if (!result.isValid()) return std::nullopt;
  const ZXing::ByteArray& bytes = result.bytes();
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

ReadBack ReadAndCompare(const SymbologyRow& row, const std::string& data,
                        const GreyPicture& picture) {
  ReadBack back;
  const std::string text = EncodeRow(row, data, true);
  back.expected = text;
  bool full_ascii = row.Family == BarFamily::kCode39 && IsFullAscii(row.Id());
  if (full_ascii && !text.empty() &&
      std::string_view("$%/+").find(text.back()) != std::string::npos) {
    // A check character that is itself a full ASCII shift has nothing to
    // shift, and a full ASCII reading refuses the symbol: the symbol
    // characters are read as they are, against the font string's.
    full_ascii = false;
    const std::string bars = EncodeRow(row, data);
    back.expected.clear();
    for (std::size_t i = 1; i + 1 < bars.size(); ++i)
      back.expected.push_back(bars[i] == '=' ? ' ' : bars[i]);
  }
  if (row.Id() == InB(LINTOK_B_UPCE) && text.size() == 12) {
    // The readable text of UPC-E is its seven-digit form, "0000" and the
    // check digit; the symbol reads as the seven digits and the check digit.
    back.expected = text.substr(0, 7) + text.back();
  }
  back.read = Read(row, picture, full_ascii);
  if (!back.read) return back;
  if (HasPackagingDigit(row.Id())) {  // EAN-14, SSCC: the digits of the GS1 element string
    back.matches = Digits(*back.read) == Digits(back.expected) && !back.expected.empty();
  } else if (back.expected.empty()) {  // data of control characters only, read as they are
    back.matches = !back.read->empty() && *back.read == data;
  } else {
    back.matches = WithoutControls(*back.read) == back.expected;
  }
  return back;
}

}  // namespace lintok
