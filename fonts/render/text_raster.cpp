// SPDX-License-Identifier: Apache-2.0
#include "render/text_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lintok::fonts {

struct TextRasterizer::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Library() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

struct Placed {
  FT_UInt glyph;
  long pen;  // font units
};

void AddSpans(int y, int count, const FT_Span* spans, void* user) {
  auto* r = static_cast<Raster*>(user);
  const int row = r->height - 1 - y;
  if (row < 0 || row >= r->height) return;
  for (int i = 0; i < count; ++i) {
    for (int x = std::max(0, static_cast<int>(spans[i].x));
         x < std::min(r->width, spans[i].x + static_cast<int>(spans[i].len)); ++x) {
      uint8_t& p = r->ink[static_cast<size_t>(row) * r->width + x];
      p = static_cast<uint8_t>(std::min(255, p + spans[i].coverage));
    }
  }
}

}  // namespace

std::vector<uint8_t> Raster::Luminance() const {
  std::vector<uint8_t> lum(ink.size());
  std::transform(ink.begin(), ink.end(), lum.begin(),
                 [](uint8_t v) { return static_cast<uint8_t>(255 - v); });
  return lum;
}

TextRasterizer::TextRasterizer(const std::string& fontPath) : ft_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&ft_->library) != 0) throw std::runtime_error("FreeType");
  if (FT_New_Face(ft_->library, fontPath.c_str(), 0, &ft_->face) != 0) {
    throw std::runtime_error("cannot open font " + fontPath);
  }
  if (!FT_IS_SCALABLE(ft_->face)) throw std::runtime_error("not scalable: " + fontPath);
}

TextRasterizer::~TextRasterizer() = default;

std::string TextRasterizer::FamilyName() const {
  return ft_->face->family_name ? ft_->face->family_name : "";
}

int TextRasterizer::UnitsPerEm() const { return ft_->face->units_per_EM; }

Raster TextRasterizer::Draw(std::string_view bytes, double points, int dpi, int margin,
                            Kerning kerning) const {
  FT_Face face = ft_->face;
  Raster r;
  points = std::clamp(points, 1.0, 1000.0);
  dpi = std::clamp(dpi, 10, 2400);
  margin = std::clamp(margin, 0, 10000);
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(points * 64)),
                       static_cast<FT_UInt>(dpi), static_cast<FT_UInt>(dpi)) != 0) {
    throw std::runtime_error("cannot size font");
  }
  r.pixelsPerUnit = points * dpi / 72.0 / face->units_per_EM;

  // Pen positions in font units, and the horizontal extent of the ink.
  std::vector<Placed> placed;
  long pen = 0, inkMin = 0, inkMax = 0;
  FT_UInt previous = 0;
  for (unsigned char byte : bytes) {
    FT_UInt glyph = FT_Get_Char_Index(face, byte);
    if (kerning == Kerning::Applied && previous != 0 && glyph != 0 && FT_HAS_KERNING(face)) {
      FT_Vector kern{0, 0};
      if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kern) == 0) pen += kern.x;
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ==
        0) {
      FT_BBox box;
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
      if (face->glyph->outline.n_points > 0) {
        inkMin = std::min(inkMin, pen + box.xMin);
        inkMax = std::max(inkMax, pen + box.xMax);
      }
      placed.push_back({glyph, pen});
      pen += face->glyph->advance.x;
    }
    previous = glyph;
  }
  inkMax = std::max(inkMax, pen);

  const double s = r.pixelsPerUnit;
  const auto px = [s](long units) { return static_cast<double>(units) * s; };
  const long ascender = std::max<long>(face->ascender, face->bbox.yMax);
  const long descender = std::min<long>(face->descender, face->bbox.yMin);
  r.penStart = margin - px(inkMin);
  r.penEnd = r.penStart + px(pen);
  r.baseline = margin + static_cast<int>(std::ceil(px(ascender)));
  r.width = 2 * margin + static_cast<int>(std::ceil(px(inkMax - inkMin))) + 1;
  r.height = r.baseline + static_cast<int>(std::ceil(px(-descender))) + margin;
  constexpr double kMaxPixels = 1 << 28;
  if (static_cast<double>(r.width) * r.height > kMaxPixels || r.width <= 0 || r.height <= 0) {
    throw std::length_error("line too large to draw");
  }
  r.ink.assign(static_cast<size_t>(r.width) * r.height, 0);

  for (const Placed& p : placed) {
    if (FT_Load_Glyph(face, p.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
    FT_Outline* outline = &face->glyph->outline;
    if (outline->n_points == 0) continue;
    FT_Outline_Translate(outline, std::lround((r.penStart + px(p.pen)) * 64),
                         static_cast<FT_Pos>(r.height - r.baseline) * 64);
    FT_Raster_Params params{};
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = AddSpans;
    params.user = &r;
    params.clip_box = {0, 0, r.width, r.height};
    FT_Outline_Render(ft_->library, outline, &params);
  }
  return r;
}

}  // namespace lintok::fonts
