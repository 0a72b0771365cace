// SPDX-License-Identifier: Apache-2.0
// The default printer's resolution and physical page, read from the print
// server this user prints to.
#pragma once

#include <chrono>
#include <optional>

#include "cups/printer_defaults.h"

namespace lintok {

// Asks the print server (as this user's configuration names it: CUPS_SERVER,
// client.conf or the local scheduler) for the default destination and returns
// its resolution and physical page as a job would get them by default: the
// server's defaults for the queue, then the user's and the system's saved
// options (lpoptions), in portrait unless landscape is the saved default.
// Nothing when there is no server, no default destination, or no resolution or
// page size for it. Each network step gives up after `timeout`; the query
// never asks for a password.
std::optional<PrinterDeviceMetrics> QueryDefaultPrinter(
    std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace lintok
