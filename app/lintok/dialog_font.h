// SPDX-License-Identifier: Apache-2.0
// The small sans-serif of the workbench's windows, narrow enough for the
// captions and status texts in the widths the windows give them.
#pragma once

class QApplication;

namespace lintok {

void UseDialogFont(QApplication& application);

}  // namespace lintok
