// SPDX-License-Identifier: Apache-2.0
#include "metafile/svg_writer.h"

#include <map>
#include <tuple>

#include "metafile/metafile_layout.h"
#include "metafile/svg_number.h"

namespace lintok {
namespace {

std::string Number(double value) {
  std::string text;
  AppendNumber(text, value);
  return text;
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

// The document: `texts` in the view box, shown at the size given.
std::string SvgDocument(double width_mm, double height_mm, const std::string& view_box,
                        const std::vector<PlacedText>& texts, const TextMetrics& metrics) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
      Number(width_mm) + "mm\" height=\"" + Number(height_mm) + "mm\" viewBox=\"" + view_box +
      "\">\n";
  // Each glyph's outline is defined once, by font and glyph, and every
  // placement of it refers to that definition.
  std::string defs, body;
  std::map<std::tuple<std::string, int, unsigned>, std::string> ids;  // empty: draws nothing
  for (const PlacedText& text : texts) {
    if (text.bytes.empty()) continue;
    const double baseline = text.y + metrics.Ascent(text.font);
    const std::vector<unsigned> glyphs = metrics.Glyphs(text.font, text.bytes);
    const std::vector<double> advances =
        text.advances.empty() ? metrics.Advances(text.font, text.bytes) : text.advances;
    std::string uses;
    double pen = text.x;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      auto [id, added] = ids.try_emplace({text.font.face, text.font.height, glyphs[i]});
      if (added) {
        const std::string outline = metrics.GlyphOutline(text.font, glyphs[i]);
        if (!outline.empty()) {
          id->second = 'g' + std::to_string(ids.size());
          defs += "<path id=\"";
          defs += id->second;
          defs += "\" d=\"";
          defs += outline;
          defs += "\"/>\n";
        }
      }
      if (!id->second.empty()) {
        uses += "<use xlink:href=\"#";
        uses += id->second;
        uses += "\" x=\"";
        AppendNumber(uses, pen);
        uses += "\" y=\"";
        AppendNumber(uses, baseline);
        uses += "\"/>\n";
      }
      if (i < advances.size()) pen += advances[i];
    }
    if (!uses.empty()) {
      body += "<g fill=\"#000\">\n";
      body += uses;
      body += "</g>\n";
      continue;
    }
    body += "<text x=\"" + Number(text.x) + "\" y=\"" + Number(baseline) +
            "\" fill=\"#000\" xml:space=\"preserve\" font-weight=\"" +
            std::to_string(text.font.weight) + "\" font-size=\"" +
            Number(metrics.EmHeight(text.font)) + "\" font-family=\"";
    AppendEscaped(body, text.font.face);
    body += "\">";
    AppendEscaped(body, text.bytes, text.font);
    body += "</text>\n";
  }
  if (!defs.empty()) {
    out += "<defs>\n";
    out += defs;
    out += "</defs>\n";
  }
  out += body;
  out += "</svg>\n";
  return out;
}

}  // namespace

std::string SvgText(const MetafilePicture& picture, const TextMetrics& metrics) {
  const LogicalSize size = PictureLogicalSize(picture);
  const double per_mm = PictureUnitsPerInch(picture) / 25.4;
  const double width_mm = picture.x_ext > 0 ? picture.x_ext / 100.0 : size.cx / per_mm;
  const double height_mm = picture.y_ext > 0 ? picture.y_ext / 100.0 : size.cy / per_mm;
  return SvgDocument(width_mm, height_mm,
                     "0 0 " + std::to_string(size.cx) + ' ' + std::to_string(size.cy),
                     LayOut(picture.metafile, metrics).texts, metrics);
}

std::string SvgOfPlayed(const PlayedMetafile& played, const TextMetrics& metrics) {
  return SvgDocument(played.width_mm, played.height_mm,
                     Number(played.left) + ' ' + Number(played.top) + ' ' + Number(played.cx) +
                         ' ' + Number(played.cy),
                     played.texts, metrics);
}

}  // namespace lintok
