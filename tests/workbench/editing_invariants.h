// SPDX-License-Identifier: Apache-2.0
// What must hold in the data box after every editing event, whatever came
// before: checked by the random editing test and the data editor's fuzz target
// (as gtest failures; the fuzz target ends at the first).
#pragma once

#include "workbench_fixture.h"

namespace lintok::testing {

// Every index inside the text, and the text well formed: each code character
// carries its label and marker, no caret end stands inside an entry, the
// encoder received the text without its labels, a pending SHIFT holds the
// caret; for Code 128 (`code128`) the subset at the caret and its list.
void CheckWellFormedEditing(const Workbench& bench, bool code128);

// The caret, the selection and the SHIFT position inside the text; this
// holds for any bytes pasted into the box too.
void CheckPositionsInsideText(const Workbench& bench);

}  // namespace lintok::testing
