// SPDX-License-Identifier: Apache-2.0
// What the main window asks of the output side: copying the barcode to the
// clipboard, and releasing what the copies keep when the window unloads.
#pragma once

#include <string>

namespace lintok {

class CopyOutput {
 public:
  virtual ~CopyOutput() = default;
  // Puts the barcode of `data` on the clipboard in the chosen copy format.
  virtual void ClipCopy(const std::string& data) = 0;
  // Releases the metafile kept between copies, if any.
  virtual void FreeMetafile() = 0;
};

}  // namespace lintok
