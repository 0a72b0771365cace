#include "file_output.h"

#include <fstream>

#include "emf_writer.h"
#include "svg_writer.h"
#include "wmf_writer.h"

namespace lintok {

bool FileOutput::Write(const std::string& path, const std::string& bytes) {
  if (path.empty()) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out && failed_.empty()) failed_ = path;
  return true;  // a file that cannot be written is not worth trying again
}

bool FileOutput::SetCanvasImage() {
  if (files_.png.empty()) return true;
  if (!canvas_.Image().save(QString::fromStdString(files_.png), "PNG") && failed_.empty())
    failed_ = files_.png;
  return true;
}

bool FileOutput::SetMetafilePicture(const MetafilePicture& picture) {
  if (!files_.svg.empty()) Write(files_.svg, SvgText(picture, canvas_));
  if (!files_.wmf.empty()) Write(files_.wmf, WmfBytes(picture));
  if (!files_.emf.empty()) Write(files_.emf, EmfBytes(picture, canvas_));
  return true;
}

}  // namespace lintok
