// SPDX-License-Identifier: Apache-2.0
// A printer's default resolution and page as the print server and the saved
// options describe them, and the page in the printer's own dots.
#pragma once

#include <cups/cups.h>

#include <optional>
#include <string_view>

namespace lintok {

// Resolution in dots per inch and physical page in dots: page_width /
// resolution_x inches across, page_height / resolution_y inches down.
struct PrinterDeviceMetrics {
  int resolution_x = 0;
  int resolution_y = 0;
  int page_width = 0;
  int page_height = 0;

  friend bool operator==(const PrinterDeviceMetrics&, const PrinterDeviceMetrics&) = default;
};

struct PrinterResolution {
  int x = 0;  // dots per inch across the page
  int y = 0;  // dots per inch down the page
  friend bool operator==(const PrinterResolution&, const PrinterResolution&) = default;
};

struct PageSizeMm {
  double width = 0;
  double height = 0;
};

struct PrinterDefaults {
  std::optional<PrinterResolution> resolution;
  std::optional<PageSizeMm> page;
  bool landscape = false;
};

// "600dpi", "600x1200dpi", "236dpcm" (any case); nothing for anything else or
// for a resolution outside 1 to 20000 dots per inch.
std::optional<PrinterResolution> ParseResolution(std::string_view text);

// A media size by its standard name ("iso_a4_210x297mm"), its common name
// ("A4", "Letter") or its PPD page size name ("Custom.8x10in" too).
std::optional<PageSizeMm> MediaSizeByName(std::string_view name);

// From the server's printer-resolution-default, media-col-default and
// media-default (any of them may be null); media-col-default wins over
// media-default.
PrinterDefaults DefaultsFromIpp(ipp_attribute_t* resolution_default,
                                ipp_attribute_t* media_col_default, ipp_attribute_t* media_default);

// From a PPD file: the default Resolution (or DefaultResolution) and the
// dimensions of the default PageSize. Empty when the file cannot be read.
PrinterDefaults DefaultsFromPpdFile(const char* path);

// The same from the PPD file the server keeps for `destination`.
PrinterDefaults DefaultsFromServerPpd(http_t* http, const char* destination);

// Saved options override the server's defaults: printer-resolution or
// Resolution, media or PageSize (the first size of a list such as
// "A4,Tray1"), orientation-requested 4 or 5, or landscape.
void ApplySavedOptions(PrinterDefaults& defaults, int num_options, cups_option_t* options);

// The page in dots; nothing unless both resolution and page are known and
// sensible. Landscape turns the page and the resolution.
std::optional<PrinterDeviceMetrics> ToDeviceMetrics(const PrinterDefaults& defaults);

}  // namespace lintok
