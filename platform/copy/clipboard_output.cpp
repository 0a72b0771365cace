// SPDX-License-Identifier: Apache-2.0
#include "copy/clipboard_output.h"

namespace lintok {

ClipboardOutput::ClipboardOutput(const ClipboardOutputParts& parts)
    : copier_(ClipCopyParts{parts.settings, parts.menus, parts.RichBar, parts.encoders,
                            parts.printer,
                            parts.printer != nullptr ? parts.printer->Values() : no_printer_,
                            canvas_, clipboard_, ocr_, pause_}),
      hot_key_(HotKeyParts{parts.settings, parts.menus, parts.RichBar, parts.encoders, text_,
                           copier_}) {}

std::unique_ptr<ClipboardOutput> MakeClipboardOutput(const ClipboardOutputParts& parts) {
  return std::make_unique<ClipboardOutput>(parts);
}

}  // namespace lintok
