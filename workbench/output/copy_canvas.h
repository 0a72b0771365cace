// SPDX-License-Identifier: Apache-2.0
// The copy canvas PicCopy: a hidden picture box that the Bit Map and Metafile
// copies draw on. It prints in twips like any picture box, keeps what it
// drew as an image at the resolution it is given, and as a device measures text in the fonts of a
// metafile copy in its own pixels.
#pragma once

#include "core/controls/picture_box.h"
#include "metafile/log_font.h"
#include "metafile/metafile.h"

namespace lintok {

struct TextExtent {
  int cx = 0;
  int cy = 0;
};

class CopyCanvas : public PictureBox {
 public:
  // Size of the canvas in twips; the drawing is kept.
  virtual void SetWidth(double twips) = 0;
  virtual void SetHeight(double twips) = 0;
  // Brings the image up to date with what was drawn.
  virtual void Refresh() = 0;
  // Dots per inch of the image from now on; sizes in twips keep their
  // meaning. 0: the drawing is too large for an image, and none is made.
  virtual void SetResolution(double dpi) = 0;

  // The font that TextExtent measures in.
  virtual void SelectFont(const LogFont& font) = 0;
  // Extent of `text` in the selected font, in pixels.
  virtual TextExtent GetTextExtent(std::string_view text) const = 0;
  // Draws the recording on the canvas, one logical unit a pixel of the
  // resolution in force; a later resolution keeps its size in inches.
  virtual void PlayMetafile(const Metafile& metafile) = 0;

  // The screen's twips per pixel.
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;
};

}  // namespace lintok
