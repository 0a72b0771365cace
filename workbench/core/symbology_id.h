// SPDX-License-Identifier: Apache-2.0
// Which variant a (DLLNo, Symbology) pair names: the encoder library and its
// code, as the settings hold them and the libraries take them.
#pragma once

#include "lintok/codes.h"

namespace lintok {

inline constexpr int kLibraryA = 0;  // libQXBCA_32, codes LintokCodeA
inline constexpr int kLibraryB = 1;  // libQXBCB_32, codes LintokCodeB

struct SymbologyId {
  int dll_no = kLibraryA;
  int symbology = 0;
  bool operator==(const SymbologyId&) const = default;
};

constexpr SymbologyId InA(LintokCodeA code) { return {kLibraryA, code}; }
constexpr SymbologyId InB(LintokCodeB code) { return {kLibraryB, code}; }

}  // namespace lintok
