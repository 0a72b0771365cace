// SPDX-License-Identifier: Apache-2.0
// The frame shared by both encoder libraries' exported calls: read the data,
// refuse an empty or over-long one with the empty string, let the library's
// dispatch encode it, hand the result over as an automation string.
#pragma once

#include <cstdint>

#include "frame/bytes.h"

#ifdef _WIN32
#define LINTOK_EXPORT  // a module-definition file names the DLL's exports
#else
#define LINTOK_EXPORT __attribute__((visibility("default")))
#endif

namespace lintok {

// Encodes `data` for symbology `code`; unknown codes return the data unchanged.
using Dispatch = void (*)(std::int32_t code, Bytes data, Output out, Symbol& result);

// The output mode travels with each call, so callers on several threads never
// see each other's mode: a text call is a bar call that returns the text.
char* RunEntry(std::int32_t code, const char* data, std::size_t max_length, Output out,
               Dispatch dispatch);

}  // namespace lintok
