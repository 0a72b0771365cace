// SPDX-License-Identifier: Apache-2.0
// The clipboard of a copy made on the command line: what a copy would put on
// the clipboard is written to the files asked for instead.
#pragma once

#include <string>

#include "copy/compact_png.h"
#include "copy/qt_copy_canvas.h"
#include "output/copy_clipboard.h"

namespace lintok {

struct OutputFiles {
  std::string png, svg, wmf, emf;  // empty: not written
};

class FileOutput final : public CopyClipboard {
 public:
  explicit FileOutput(const QtCopyCanvas& canvas) : canvas_(canvas) {}

  // The files of the next copies; forgets an earlier failure.
  void SetFiles(OutputFiles files) {
    files_ = std::move(files);
    failed_.clear();
  }

  bool Clear() override { return true; }
  bool SetRichText(std::string_view) override { return true; }
  bool SetCanvasImage() override;
  bool SetMetafilePicture(const MetafilePicture& picture) override;

  // The first file that could not be written and why ("F: reason"); empty
  // when all were.
  const std::string& Failed() const { return failed_; }
  // The last PNG written, and the SVG.
  const CompactPng& Png() const { return png_; }
  const std::string& Svg() const { return svg_; }
  // The last metafile picture.
  const MetafilePicture& Picture() const { return picture_; }

 private:
  void Write(const std::string& path, std::string_view bytes);

  const QtCopyCanvas& canvas_;
  OutputFiles files_;
  std::string failed_;
  CompactPng png_;
  std::string svg_;
  MetafilePicture picture_;
};

}  // namespace lintok
