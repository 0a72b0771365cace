// SPDX-License-Identifier: Apache-2.0
// The test programs take the encoder entry points from the DLLs beside them
// as a Windows caller does: LoadLibrary, then GetProcAddress by plain name.
// dll_entry_points.cpp defines TTFBarA, TTFTextA, TTFBarB, TTFTextB and Exist1
// (library A's) of lintok/encoders.h as calls through those addresses.
#pragma once

#include <cstdint>

#include "lintok/encoders.h"

namespace lintok::testing {

using Exist1Entry = std::int16_t(LINTOK_CALL*)(const char*);

// Exist1 as exported by `dll` ("QXBCA_32.dll" or "QXBCB_32.dll").
Exist1Entry Exist1Of(const char* dll);

}  // namespace lintok::testing
