// SPDX-License-Identifier: Apache-2.0
// The clipboard as the copies write it. Every call replaces what the
// clipboard held and tells whether it took; a call that did not take may be
// made again.
#pragma once

#include <string_view>

#include "metafile/metafile_picture.h"

namespace lintok {

class CopyClipboard {
 public:
  virtual ~CopyClipboard() = default;
  virtual bool Clear() = 0;
  // A Rich Text Format document, and nothing else.
  virtual bool SetRichText(std::string_view rtf) = 0;
  // The copy canvas's image as a bitmap, and nothing else.
  virtual bool SetCanvasImage() = 0;
  // The picture in the metafile forms, and nothing else.
  virtual bool SetMetafilePicture(const MetafilePicture& picture) = 0;
};

}  // namespace lintok
