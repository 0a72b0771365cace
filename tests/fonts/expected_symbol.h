// SPDX-License-Identifier: Apache-2.0
// What a font string must draw, worked out from the pattern tables and the
// byte assignments of each symbology: the widths of its bars and spaces in
// modules and the quiet zones it must leave on either side.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builder/families.h"

namespace lintok::fonts::testing {

struct ExpectedSymbol {
  std::vector<double> elements;  // modules, bar first
  int leftQuietZone = 0;         // modules
  int rightQuietZone = 0;
  std::string error;  // set when the string holds a byte the symbology has no pattern for
};

ExpectedSymbol Expect(Symbology symbology, std::string_view fontString);

}  // namespace lintok::fonts::testing
