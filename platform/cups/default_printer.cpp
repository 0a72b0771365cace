// SPDX-License-Identifier: Apache-2.0
#include "cups/default_printer.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace lintok {
namespace {

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
struct DestFreer {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct DestInfoFreer {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// A server that asks for a password gets none: the default would prompt on
// the terminal and wait there.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

class NoPasswordPrompt {
 public:
  NoPasswordPrompt() { cupsSetPasswordCB2(NoPassword, nullptr); }
  ~NoPasswordPrompt() { cupsSetPasswordCB2(nullptr, nullptr); }
  NoPasswordPrompt(const NoPasswordPrompt&) = delete;
  NoPasswordPrompt& operator=(const NoPasswordPrompt&) = delete;
};

}  // namespace

std::optional<PrinterDeviceMetrics> QueryDefaultPrinter(std::chrono::milliseconds timeout) {
  NoPasswordPrompt no_password_prompt;

  const int msec =
      static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 1, INT_MAX));
  std::unique_ptr<http_t, HttpCloser> http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                                        cupsEncryption(), 1, msec, nullptr));
  if (!http) return std::nullopt;
  httpSetTimeout(http.get(), msec / 1000.0, nullptr, nullptr);

  std::unique_ptr<cups_dest_t, DestFreer> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
  if (!dest) return std::nullopt;

  PrinterDefaults defaults;
  if (std::unique_ptr<cups_dinfo_t, DestInfoFreer> info(cupsCopyDestInfo(http.get(), dest.get()));
      info) {
    defaults = DefaultsFromIpp(
        cupsFindDestDefault(http.get(), dest.get(), info.get(), "printer-resolution"),
        cupsFindDestDefault(http.get(), dest.get(), info.get(), "media-col"),
        cupsFindDestDefault(http.get(), dest.get(), info.get(), "media"));
  }
  if (!defaults.resolution || !defaults.page) {
    const PrinterDefaults from_ppd = DefaultsFromServerPpd(http.get(), dest->name);
    if (!defaults.resolution) defaults.resolution = from_ppd.resolution;
    if (!defaults.page) defaults.page = from_ppd.page;
  }
  ApplySavedOptions(defaults, dest->num_options, dest->options);
  return ToDeviceMetrics(defaults);
}

}  // namespace lintok
