// SPDX-License-Identifier: Apache-2.0
// Barcodes drawn into files exactly as the workbench's Bit Map and Metafile
// copies draw them: the same copy code, canvas and metafile forms, with no
// printer (font heights for the screen's resolution).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "file_output.h"
#include "grey_picture.h"

namespace lintok {

enum class ReadableLine { kNone, kBelow, kAbove };

struct DrawingOptions {
  std::string font;  // barcode font family; empty: the variant's own
  int size = 0;      // points; 0: the family's size (200 for EAN/UPC)
  ReadableLine line = ReadableLine::kNone;
  bool check = false;  // the check character in the readable line
};

class CopyDrawing {
 public:
  // Starts the drawing side, off screen.
  CopyDrawing(const SymbologyRow& row, const DrawingOptions& options);
  ~CopyDrawing();

  // Writes the copies of `data`; the name of a file that could not be
  // written, or empty. With `drawn`, also hands back what was drawn, as a
  // reader would see it: the PNG as written, the SVG rasterised, the
  // WMF and EMF files read back and played at their declared size; with no file at all, the Bit Map
  // copy drawn in memory.
  std::string Draw(const std::string& data, const OutputFiles& files,
                   std::vector<GreyPicture>* drawn = nullptr);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace lintok
