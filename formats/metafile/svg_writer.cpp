#include "metafile/svg_writer.h"

#include <cstdio>

#include "metafile/metafile_layout.h"

namespace lintok {
namespace {

std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// The characters the bytes stand for in `font`; those XML cannot hold are
// left out.
void AppendEscaped(std::string& out, std::string_view text, const LogFont& font = {}) {
  for (char ch : text) {
    const unsigned c = CharacterOf(font, ch);
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else if (c >= 128) {
      out += "&#" + std::to_string(c) + ';';
    } else if (c >= 32 && c != 127) {
      out += static_cast<char>(c);
    }
  }
}

}  // namespace

std::string SvgText(const MetafilePicture& picture, const TextMetrics& metrics) {
  const LogicalSize size = PictureLogicalSize(picture);
  const double per_mm = PictureUnitsPerInch(picture) / 25.4;
  const double width_mm = picture.x_ext > 0 ? picture.x_ext / 100.0 : size.cx / per_mm;
  const double height_mm = picture.y_ext > 0 ? picture.y_ext / 100.0 : size.cy / per_mm;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Number(width_mm) +
         "mm\" height=\"" + Number(height_mm) + "mm\" viewBox=\"0 0 " + std::to_string(size.cx) +
         ' ' + std::to_string(size.cy) + "\">\n";
  for (const PlacedText& text : LayOut(picture.metafile, metrics).texts) {
    if (text.bytes.empty()) continue;
    const double baseline = text.y + metrics.Ascent(text.font);
    const std::string path = metrics.OutlinePath(text.font, text.bytes, text.x, baseline);
    if (!path.empty()) {
      out += "<path fill=\"#000\" d=\"" + path + "\"/>\n";
      continue;
    }
    out += "<text x=\"" + Number(text.x) + "\" y=\"" + Number(baseline) +
           "\" fill=\"#000\" xml:space=\"preserve\" font-weight=\"" +
           std::to_string(text.font.weight) + "\" font-size=\"" +
           Number(metrics.EmHeight(text.font)) + "\" font-family=\"";
    AppendEscaped(out, text.font.face);
    out += "\">";
    AppendEscaped(out, text.bytes, text.font);
    out += "</text>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace lintok
