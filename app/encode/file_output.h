// The clipboard of a copy made on the command line: what a copy would put on
// the clipboard is written to the files asked for instead.
#pragma once

#include <string>

#include "copy_clipboard.h"
#include "qt_copy_canvas.h"

namespace lintok {

struct OutputFiles {
  std::string png, svg, wmf, emf;  // empty: not written
};

class FileOutput final : public CopyClipboard {
 public:
  FileOutput(const QtCopyCanvas& canvas, OutputFiles files)
      : canvas_(canvas), files_(std::move(files)) {}

  bool Clear() override { return true; }
  bool SetRichText(std::string_view) override { return true; }
  bool SetCanvasImage() override;
  bool SetMetafilePicture(const MetafilePicture& picture) override;

  // The first file that could not be written; empty when all were.
  const std::string& Failed() const { return failed_; }

 private:
  bool Write(const std::string& path, const std::string& bytes);

  const QtCopyCanvas& canvas_;
  OutputFiles files_;
  std::string failed_;
};

}  // namespace lintok
