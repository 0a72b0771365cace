// SPDX-License-Identifier: Apache-2.0
#include "file_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "metafile/emf_writer.h"
#include "metafile/svg_writer.h"
#include "metafile/wmf_writer.h"
#include "output/bitmap_scale.h"

namespace lintok {

// A file that cannot be written is not worth trying again: the copy goes on
// and the first such file is reported with the system's reason.
// The bytes go to the file in one write, without a stream's buffer between.
void FileOutput::Write(const std::string& path, std::string_view bytes) {
  if (path.empty()) return;
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  int error = file >= 0 ? 0 : errno;
  for (std::size_t done = 0; error == 0 && done < bytes.size();) {
    const ssize_t n = ::write(file, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : ENOSPC;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (file >= 0 && ::close(file) != 0 && error == 0) error = errno;
  if (error != 0 && failed_.empty()) failed_ = path + ": " + std::strerror(error);
}

bool FileOutput::SetCanvasImage() {
  if (files_.png.empty()) return true;
  const QImage image = canvas_.Image();
  if (image.isNull()) {  // not drawn rather than cut off
    if (failed_.empty())
      failed_ = files_.png +
                ": the barcode is too large for a bitmap of two pixels a module, at most " +
                std::to_string(kMostBitmapSide) + " pixels a side";
    return true;
  }
  const std::string& bytes = png_.Encode(image);
  if (bytes.empty()) {
    if (failed_.empty()) failed_ = files_.png + ": the picture could not be encoded";
    return true;
  }
  Write(files_.png, bytes);
  return true;
}

bool FileOutput::SetMetafilePicture(const MetafilePicture& picture) {
  picture_ = picture;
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
