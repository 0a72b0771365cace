// SPDX-License-Identifier: Apache-2.0
#include "cups/printer_defaults.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace lintok {
namespace {

constexpr int kMaxDotsPerInch = 20000;
constexpr double kMaxPageMm = 100000;  // a 100 m roll
constexpr double kMmPerInch = 25.4;

bool ReadNumber(std::string_view& text, int& value) {
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(rest - text.data()));
  return true;
}

std::optional<PrinterResolution> ResolutionOf(int x, int y, bool per_cm) {
  if (per_cm) {
    x = static_cast<int>(std::lround(x * 2.54));
    y = static_cast<int>(std::lround(y * 2.54));
  }
  if (x < 1 || y < 1 || x > kMaxDotsPerInch || y > kMaxDotsPerInch) return std::nullopt;
  return PrinterResolution{x, y};
}

std::optional<PageSizeMm> PageOf(double width_mm, double height_mm) {
  if (!(width_mm > 0 && height_mm > 0 && width_mm <= kMaxPageMm && height_mm <= kMaxPageMm)) {
    return std::nullopt;
  }
  return PageSizeMm{width_mm, height_mm};
}

bool IsFalse(std::string_view value) {
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "false" || lower == "no" || lower == "off" || lower == "0";
}

std::optional<PageSizeMm> FirstMediaSizeOf(std::string_view list) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    if (auto page = MediaSizeByName(list.substr(0, comma))) return page;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return std::nullopt;
}

std::optional<PageSizeMm> MediaColSize(ipp_attribute_t* media_col) {
  if (media_col == nullptr || ippGetValueTag(media_col) != IPP_TAG_BEGIN_COLLECTION) {
    return std::nullopt;
  }
  ipp_t* col = ippGetCollection(media_col, 0);
  ipp_attribute_t* size = ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION);
  if (size == nullptr) return std::nullopt;
  ipp_t* dimensions = ippGetCollection(size, 0);
  ipp_attribute_t* x = ippFindAttribute(dimensions, "x-dimension", IPP_TAG_INTEGER);
  ipp_attribute_t* y = ippFindAttribute(dimensions, "y-dimension", IPP_TAG_INTEGER);
  if (x == nullptr || y == nullptr) return std::nullopt;
  return PageOf(ippGetInteger(x, 0) / 100.0, ippGetInteger(y, 0) / 100.0);
}

}  // namespace

std::optional<PrinterResolution> ParseResolution(std::string_view text) {
  int x = 0;
  if (!ReadNumber(text, x)) return std::nullopt;
  int y = x;
  if (!text.empty() && (text.front() == 'x' || text.front() == 'X')) {
    text.remove_prefix(1);
    if (!ReadNumber(text, y)) return std::nullopt;
  }
  std::string unit(text);
  std::transform(unit.begin(), unit.end(), unit.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (unit == "dpi") return ResolutionOf(x, y, false);
  if (unit == "dpcm") return ResolutionOf(x, y, true);
  return std::nullopt;
}

std::optional<PageSizeMm> MediaSizeByName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const std::string text(name);
  pwg_media_t* media = pwgMediaForPWG(text.c_str());
  if (media == nullptr) media = pwgMediaForLegacy(text.c_str());
  if (media == nullptr) media = pwgMediaForPPD(text.c_str());
  if (media == nullptr) return std::nullopt;
  return PageOf(media->width / 100.0, media->length / 100.0);
}

PrinterDefaults DefaultsFromIpp(ipp_attribute_t* resolution_default,
                                ipp_attribute_t* media_col_default,
                                ipp_attribute_t* media_default) {
  PrinterDefaults defaults;
  if (resolution_default != nullptr && ippGetValueTag(resolution_default) == IPP_TAG_RESOLUTION) {
    int y = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int x = ippGetResolution(resolution_default, 0, &y, &units);
    if (units == IPP_RES_PER_INCH || units == IPP_RES_PER_CM) {
      defaults.resolution = ResolutionOf(x, y, units == IPP_RES_PER_CM);
    }
  }
  defaults.page = MediaColSize(media_col_default);
  if (!defaults.page && media_default != nullptr) {
    const ipp_tag_t tag = ippGetValueTag(media_default);
    if (tag == IPP_TAG_KEYWORD || tag == IPP_TAG_NAME || tag == IPP_TAG_NAMELANG) {
      if (const char* name = ippGetString(media_default, 0, nullptr)) {
        defaults.page = MediaSizeByName(name);
      }
    }
  }
  return defaults;
}

void ApplySavedOptions(PrinterDefaults& defaults, int num_options, cups_option_t* options) {
  if (num_options <= 0 || options == nullptr) return;
  for (const char* name : {"Resolution", "printer-resolution"}) {
    if (const char* value = cupsGetOption(name, num_options, options)) {
      if (auto resolution = ParseResolution(value)) defaults.resolution = resolution;
    }
  }
  for (const char* name : {"PageSize", "media"}) {
    if (const char* value = cupsGetOption(name, num_options, options)) {
      if (auto page = FirstMediaSizeOf(value)) defaults.page = page;
    }
  }
  if (const char* value = cupsGetOption("landscape", num_options, options)) {
    defaults.landscape = !IsFalse(value);
  }
  if (const char* value = cupsGetOption("orientation-requested", num_options, options)) {
    const std::string_view orientation(value);
    if (orientation == "4" || orientation == "5") defaults.landscape = true;
    if (orientation == "3" || orientation == "6") defaults.landscape = false;
  }
}

std::optional<PrinterDeviceMetrics> ToDeviceMetrics(const PrinterDefaults& defaults) {
  if (!defaults.resolution || !defaults.page) return std::nullopt;
  PrinterResolution resolution = *defaults.resolution;
  PageSizeMm page = *defaults.page;
  if (!ResolutionOf(resolution.x, resolution.y, false) || !PageOf(page.width, page.height)) {
    return std::nullopt;
  }
  if (defaults.landscape) {
    std::swap(resolution.x, resolution.y);
    std::swap(page.width, page.height);
  }
  const auto dots = [](double mm, int dpi) {
    return static_cast<int>(std::lround(mm / kMmPerInch * dpi));
  };
  PrinterDeviceMetrics metrics{resolution.x, resolution.y, dots(page.width, resolution.x),
                               dots(page.height, resolution.y)};
  if (metrics.page_width < 1 || metrics.page_height < 1) return std::nullopt;
  return metrics;
}

}  // namespace lintok
