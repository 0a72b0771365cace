// SPDX-License-Identifier: Apache-2.0
// Timing marks for the performance scripts: with LINTOK_TRACE naming a file,
// Mark appends a line "<what> <monotonic nanoseconds>" to it. Without it
// nothing is written.
#pragma once

namespace lintok {

void TraceMark(const char* what);

}  // namespace lintok
