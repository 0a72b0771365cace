// SPDX-License-Identifier: Apache-2.0
// Reads a barcode that the general reader does not know from the widths of
// its bars and spaces, against the module patterns the fonts are built from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grey_picture.h"

namespace lintok {

// The digits of an MSI Plessey symbol (check digit included) from its
// elements, bar first, in any unit; nullopt when they make no symbol.
std::optional<std::string> ReadMsiElements(const std::vector<double>& elements);

// The first row of `picture`, from the middle outwards, that reads as MSI
// Plessey.
std::optional<std::string> ReadMsi(const GreyPicture& picture);

}  // namespace lintok
