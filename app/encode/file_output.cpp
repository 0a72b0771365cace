#include "file_output.h"

#include <cstdio>

#include "metafile/emf_writer.h"
#include "metafile/svg_writer.h"
#include "metafile/wmf_writer.h"

namespace lintok {

// A file that cannot be written is not worth trying again: the copy goes on
// and the first such file is reported.
void FileOutput::Write(const std::string& path, std::string_view bytes) {
  if (path.empty()) return;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool written =
      file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (file != nullptr) written &= std::fclose(file) == 0;
  if (!written && failed_.empty()) failed_ = path;
}

bool FileOutput::SetCanvasImage() {
  if (files_.png.empty()) return true;
  const std::string& bytes = png_.Encode(canvas_.Image());
  if (bytes.empty()) {
    if (failed_.empty()) failed_ = files_.png;
    return true;
  }
  Write(files_.png, bytes);
  return true;
}

bool FileOutput::SetMetafilePicture(const MetafilePicture& picture) {
  svg_.clear();
  if (!files_.svg.empty()) {
    svg_ = SvgText(picture, canvas_);
    Write(files_.svg, svg_);
  }
  if (!files_.wmf.empty()) Write(files_.wmf, WmfBytes(picture, canvas_));
  if (!files_.emf.empty()) Write(files_.emf, EmfBytes(picture, canvas_));
  return true;
}

}  // namespace lintok
