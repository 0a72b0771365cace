// SPDX-License-Identifier: Apache-2.0
// The clipboard writer over Qt: each copy format under the names programs on
// X11 and Wayland look for it, and nothing else.
//   Font Image: text/rtf, application/rtf, text/richtext.
//   Bit Map: image/png and every other image encoding Qt offers.
//   Metafile: image/x-wmf (placeable), image/x-emf, image/svg+xml.
// A write took when the program owns the clipboard afterwards.
#pragma once

#include <QClipboard>

#include "copy/qt_copy_canvas.h"
#include "output/copy_clipboard.h"

namespace lintok {

class QtCopyClipboard final : public CopyClipboard {
 public:
  QtCopyClipboard(const QtCopyCanvas& canvas, QClipboard::Mode mode = QClipboard::Clipboard)
      : canvas_(canvas), mode_(mode) {}

  bool Clear() override;
  bool SetRichText(std::string_view rtf) override;
  bool SetCanvasImage() override;
  bool SetMetafilePicture(const MetafilePicture& picture) override;

 private:
  bool Owned() const;

  const QtCopyCanvas& canvas_;
  QClipboard::Mode mode_;
};

}  // namespace lintok
