// SPDX-License-Identifier: Apache-2.0
// The TrueType writer on its own: what it writes reads back through FreeType
// as it was built, and a face that does not fit the format is refused.
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>

#include "builder/truetype_writer.h"

namespace lintok::fonts {
namespace {

class Loaded {
 public:
  explicit Loaded(const std::vector<uint8_t>& data) : data_(data) {
    FT_Init_FreeType(&library_);
    error_ =
        FT_New_Memory_Face(library_, data_.data(), static_cast<FT_Long>(data_.size()), 0, &face_);
  }
  ~Loaded() {
    if (face_) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  FT_Face face() const { return face_; }
  FT_Error error() const { return error_; }

 private:
  std::vector<uint8_t> data_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  FT_Error error_ = 0;
};

const FontNames kNames{"1.15", "test", "licence", "url"};

Face TwoGlyphFace() {
  Face face;
  face.family = "Writer Test";
  face.ascender = 1800;
  face.descender = -300;
  face.Add(Glyph{{}, 500, false});
  // Far-apart points need 16-bit deltas, close ones 8-bit, some none.
  Glyph g;
  g.contours.push_back(Rectangle(-1000, -250, 3000, 2500));
  g.contours.push_back(Rectangle(10, 10, 20, 30));
  g.advance = 2100;
  const uint16_t a = face.Add('A', std::move(g));
  face.cmap[0xE9] = a;
  face.cmap['B'] = a;
  face.kerning.push_back({a, a, -700});
  return face;
}

TEST(TrueTypeWriter, WhatItWritesReadsBackThroughFreeType) {
  Loaded font(WriteTrueType(TwoGlyphFace(), kNames));
  ASSERT_EQ(font.error(), 0);
  FT_Face face = font.face();
  EXPECT_STREQ(face->family_name, "Writer Test");
  EXPECT_EQ(face->num_glyphs, 2);
  EXPECT_EQ(face->units_per_EM, 2048);
  EXPECT_EQ(face->ascender, 1800);
  EXPECT_EQ(face->descender, -300);
  for (FT_ULong c : {FT_ULong{'A'}, FT_ULong{'B'}, FT_ULong{0xE9}})
    EXPECT_EQ(FT_Get_Char_Index(face, c), 1u) << c;
  EXPECT_EQ(FT_Get_Char_Index(face, 'C'), 0u);

  ASSERT_EQ(FT_Load_Glyph(face, 1, FT_LOAD_NO_SCALE), 0);
  EXPECT_EQ(face->glyph->advance.x, 2100);
  EXPECT_EQ(face->glyph->outline.n_contours, 2);
  FT_BBox box;
  FT_Outline_Get_CBox(&face->glyph->outline, &box);
  EXPECT_EQ(box.xMin, -1000);
  EXPECT_EQ(box.yMin, -250);
  EXPECT_EQ(box.xMax, 3000);
  EXPECT_EQ(box.yMax, 2500);
  EXPECT_EQ(face->glyph->outline.points[5].x, 10);
  EXPECT_EQ(face->glyph->outline.points[6].y, 30);

  ASSERT_TRUE(FT_HAS_KERNING(face));
  FT_Vector kern;
  ASSERT_EQ(FT_Get_Kerning(face, 1, 1, FT_KERNING_UNSCALED, &kern), 0);
  EXPECT_EQ(kern.x, -700);
}

TEST(TrueTypeWriter, RefusesWhatTheFormatCannotHold) {
  struct Case {
    const char* what;
    void (*spoil)(Face&);
  };
  const Case cases[] = {
      {"no glyphs", [](Face& f) { f.glyphs.clear(); }},
      {"coordinate beyond 16 bits", [](Face& f) { f.glyphs[1].contours[0][0].x = 40000; }},
      {"contour of two points", [](Face& f) { f.glyphs[1].contours[0].resize(2); }},
      {"negative advance", [](Face& f) { f.glyphs[1].advance = -1; }},
      {"code point U+FFFF", [](Face& f) { f.cmap[0xFFFF] = 1; }},
      {"kerning beyond 16 bits", [](Face& f) { f.kerning[0].value = -40000; }},
  };
  for (const Case& c : cases) {
    Face face = TwoGlyphFace();
    c.spoil(face);
    EXPECT_THROW(WriteTrueType(face, kNames), std::invalid_argument) << c.what;
  }
}

}  // namespace
}  // namespace lintok::fonts
