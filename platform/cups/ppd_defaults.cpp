// SPDX-License-Identifier: Apache-2.0
// The PPD side of the printer defaults, for servers that describe a queue only
// through its PPD file. The PPD calls are marked deprecated in favour of the
// destination-information calls, which the query tries first.
#include <unistd.h>

#include <ctime>
#include <memory>

#include "cups/printer_defaults.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>

namespace lintok {
namespace {

constexpr double kMmPerPoint = 25.4 / 72;

struct PpdCloser {
  void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};

}  // namespace

PrinterDefaults DefaultsFromPpdFile(const char* path) {
  PrinterDefaults defaults;
  if (path == nullptr) return defaults;
  std::unique_ptr<ppd_file_t, PpdCloser> ppd(ppdOpenFile(path));
  if (!ppd) return defaults;
  ppdMarkDefaults(ppd.get());

  if (ppd_choice_t* choice = ppdFindMarkedChoice(ppd.get(), "Resolution")) {
    defaults.resolution = ParseResolution(choice->choice);
  }
  if (!defaults.resolution) {
    if (ppd_attr_t* attr = ppdFindAttr(ppd.get(), "DefaultResolution", nullptr);
        attr != nullptr && attr->value != nullptr) {
      defaults.resolution = ParseResolution(attr->value);
    }
  }
  if (ppd_size_t* size = ppdPageSize(ppd.get(), nullptr)) {
    const double width = size->width * kMmPerPoint;
    const double height = size->length * kMmPerPoint;
    if (width > 0 && height > 0) defaults.page = PageSizeMm{width, height};
  }
  return defaults;
}

PrinterDefaults DefaultsFromServerPpd(http_t* http, const char* destination) {
  if (destination == nullptr) return {};
  char path[1024] = "";
  time_t modified = 0;
  if (cupsGetPPD3(http, destination, &modified, path, sizeof path) != HTTP_STATUS_OK) return {};
  PrinterDefaults defaults = DefaultsFromPpdFile(path);
  unlink(path);
  return defaults;
}

}  // namespace lintok

#pragma GCC diagnostic pop
