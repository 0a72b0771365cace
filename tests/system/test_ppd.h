// SPDX-License-Identifier: Apache-2.0
// PPD files of a PostScript printer with a choice of page sizes and
// resolutions, as a printer's maker would ship them.
#pragma once

#include <string>

namespace lintok::testing {

struct TestPpd {
  std::string default_page_size = "A4";
  std::string default_resolution = "600dpi";
  bool resolution_option = true;  // false: only a DefaultResolution line
};

std::string PpdText(const TestPpd& ppd);

}  // namespace lintok::testing
