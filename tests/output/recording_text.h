// SPDX-License-Identifier: Apache-2.0
// A recording written out one call a line, for comparing with a table.
#pragma once

#include <string>
#include <vector>

#include "metafile/metafile.h"

namespace lintok::testing {

std::vector<std::string> Describe(const Metafile& metafile);

}  // namespace lintok::testing
