// SPDX-License-Identifier: Apache-2.0
// The font files themselves: well-formed TrueType (checksums, the tables every
// engine needs), named as the families are looked up, by FreeType and by
// fontconfig, and mapping exactly the bytes the encoders emit.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "font_files.h"

namespace lintok::fonts::testing {
namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U32(const std::vector<uint8_t>& d, size_t at) {
  return uint32_t{d.at(at)} << 24 | uint32_t{d.at(at + 1)} << 16 | uint32_t{d.at(at + 2)} << 8 |
         d.at(at + 3);
}

uint32_t Checksum(const std::vector<uint8_t>& d, size_t at, size_t length) {
  uint32_t sum = 0;
  for (size_t i = 0; i < length; i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < length ? d.at(at + i + k) : 0u);
    sum += word;
  }
  return sum;
}

std::set<int> Range(int first, int last) {
  std::set<int> s;
  for (int c = first; c <= last; ++c) s.insert(c);
  return s;
}

std::set<int> operator+(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

std::set<int> Chars(std::string_view s) {
  std::set<int> r;
  for (unsigned char c : s) r.insert(c);
  return r;
}

// The bytes each font draws: those its encoder emits, and the space.
std::set<int> ExpectedBytes(Symbology s) {
  const std::set<int> space = {' '};
  switch (s) {
    case Symbology::Code39:
      return space + Range('0', '9') + Range('A', 'Z') + Range('a', 'z') + Chars("-.$/+%=<>");
    case Symbology::Interleaved25:
      return space + Range(33, 126) + Range(166, 172) + Chars("\xAE");
    case Symbology::Code93:
      return space + Range('0', '9') + Range('A', 'Z') + Range('a', 'k') + Chars("{}");
    case Symbology::Codabar:
      return space + Range('0', '9') + Chars(":;<=>?") + Range('A', 'D');
    case Symbology::Msi:
      return space + Range('0', '9') + Chars("<>");
    case Symbology::Code128:
      return space + Chars("\xAE") + Range(33, 126) + Range(166, 173) + Range(161, 164);
    case Symbology::EanUpc:
      break;
  }
  return space + Range('!', 'p') + Range('{', '~');
}

// The code points each font draws: its bytes, each also at U+F000 + byte.
std::set<int> ExpectedCodePoints(Symbology s) {
  std::set<int> r = ExpectedBytes(s);
  for (int b : ExpectedBytes(s)) r.insert(0xF000 + b);
  return r;
}

class FontFileTest : public ::testing::TestWithParam<Family> {
 protected:
  void SetUp() override {
    ASSERT_EQ(FT_Init_FreeType(&library_), 0);
    ASSERT_EQ(FT_New_Face(library_, FontPath(GetParam().name).c_str(), 0, &face_), 0);
  }
  void TearDown() override {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

TEST_P(FontFileTest, ChecksumsAndTablesAreThoseOfAValidTrueTypeFile) {
  const std::vector<uint8_t> d = ReadFile(FontPath(GetParam().name));
  ASSERT_GE(d.size(), 12u);
  EXPECT_EQ(U32(d, 0), 0x00010000u);
  EXPECT_EQ(Checksum(d, 0, d.size()), 0xB1B0AFBAu) << "checkSumAdjustment";
  std::set<std::string> tags;
  const size_t count = uint32_t{d[4]} << 8 | d[5];
  for (size_t i = 0; i < count; ++i) {
    const size_t record = 12 + 16 * i;
    const std::string tag(d.begin() + static_cast<long>(record),
                          d.begin() + static_cast<long>(record) + 4);
    const uint32_t offset = U32(d, record + 8), length = U32(d, record + 12);
    ASSERT_LE(size_t{offset} + length, d.size()) << tag;
    EXPECT_EQ(offset % 4, 0u) << tag;
    uint32_t sum = Checksum(d, offset, length);
    if (tag == "head") sum -= U32(d, offset + 8);  // the adjustment counts as zero
    EXPECT_EQ(sum, U32(d, record + 4)) << tag;
    if (!tags.empty()) {
      EXPECT_LT(*tags.rbegin(), tag) << "directory order";
    }
    tags.insert(tag);
  }
  for (const char* required :
       {"OS/2", "cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name", "post"}) {
    EXPECT_TRUE(tags.count(required)) << required;
  }
}

// The name table's Windows English (US) records, by name ID.
std::map<int, std::string> WindowsNames(FT_Face face) {
  std::map<int, std::string> names;
  for (FT_UInt i = 0; i < FT_Get_Sfnt_Name_Count(face); ++i) {
    FT_SfntName n;
    if (FT_Get_Sfnt_Name(face, i, &n) != 0 || n.platform_id != TT_PLATFORM_MICROSOFT ||
        n.language_id != TT_MS_LANGID_ENGLISH_UNITED_STATES) {
      continue;
    }
    std::string ascii;  // UTF-16BE
    for (FT_UInt k = 1; k < n.string_len; k += 2) ascii.push_back(static_cast<char>(n.string[k]));
    names[n.name_id] = ascii;
  }
  return names;
}

TEST_P(FontFileTest, FamilyAndFullNameAreTheFamilyName) {
  const std::string name(GetParam().name);
  EXPECT_EQ(face_->family_name, name);
  EXPECT_STREQ(face_->style_name, "Regular");
  const auto names = WindowsNames(face_);
  for (int id : {TT_NAME_ID_FONT_FAMILY, TT_NAME_ID_FULL_NAME}) {
    ASSERT_TRUE(names.contains(id)) << "name ID " << id;
    EXPECT_EQ(names.at(id), name) << "name ID " << id;
  }

  // What fontconfig, and so fc-list, calls it.
  int count = 0;
  FcPattern* p = FcFreeTypeQuery(
      reinterpret_cast<const FcChar8*>(FontPath(GetParam().name).c_str()), 0, nullptr, &count);
  ASSERT_NE(p, nullptr);
  FcChar8* family = nullptr;
  FcChar8* full = nullptr;
  ASSERT_EQ(FcPatternGetString(p, FC_FAMILY, 0, &family), FcResultMatch);
  ASSERT_EQ(FcPatternGetString(p, FC_FULLNAME, 0, &full), FcResultMatch);
  EXPECT_EQ(reinterpret_cast<const char*>(family), name);
  EXPECT_EQ(reinterpret_cast<const char*>(full), name);
  EXPECT_NE(FcPatternGetString(p, FC_FAMILY, 1, &family), FcResultMatch) << "one family name";
  FcPatternDestroy(p);
}

// Anyone who finds the font file alone learns whose it is and under which
// licence, and may embed it in documents.
TEST_P(FontFileTest, CarriesItsCopyrightAndLicenceAndAllowsEmbedding) {
  std::ifstream licence(LINTOK_FONT_LICENCE);
  std::string copyright;
  ASSERT_TRUE(std::getline(licence, copyright));
  const auto names = WindowsNames(face_);
  const std::map<int, std::string> expected = {
      {TT_NAME_ID_COPYRIGHT, copyright},
      {TT_NAME_ID_LICENSE,
       "This Font Software is licensed under the SIL Open Font License, Version 1.1. "
       "This license is available with a FAQ at: https://openfontlicense.org"},
      {TT_NAME_ID_LICENSE_URL, "https://openfontlicense.org"},
  };
  for (const auto& [id, text] : expected) {
    ASSERT_TRUE(names.contains(id)) << "name ID " << id;
    EXPECT_EQ(names.at(id), text) << "name ID " << id;
  }
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  ASSERT_NE(os2, nullptr);
  EXPECT_EQ(os2->fsType, 0) << "installable embedding";
}

TEST_P(FontFileTest, UnicodeMapHoldsExactlyTheBytesOfTheSymbologyAndTheirMirrors) {
  bool windowsUnicode = false;
  for (int i = 0; i < face_->num_charmaps; ++i) {
    const FT_CharMap m = face_->charmaps[i];
    if (m->platform_id == TT_PLATFORM_MICROSOFT && m->encoding_id == TT_MS_ID_UNICODE_CS &&
        FT_Get_CMap_Format(m) == 4) {
      windowsUnicode = true;
      ASSERT_EQ(FT_Set_Charmap(face_, m), 0);
    }
  }
  ASSERT_TRUE(windowsUnicode) << "no format 4 map at platform 3, encoding 1";
  std::set<int> mapped;
  FT_UInt glyph = 0;
  for (FT_ULong c = FT_Get_First_Char(face_, &glyph); glyph != 0;
       c = FT_Get_Next_Char(face_, c, &glyph)) {
    mapped.insert(static_cast<int>(c));
  }
  EXPECT_EQ(mapped, ExpectedCodePoints(GetParam().symbology));
  for (int b : ExpectedBytes(GetParam().symbology)) {
    EXPECT_EQ(FT_Get_Char_Index(face_, static_cast<FT_ULong>(0xF000 + b)),
              FT_Get_Char_Index(face_, static_cast<FT_ULong>(b)))
        << "mirror of byte " << b;
  }
}

TEST_P(FontFileTest, HeightLetterSetsTheBarHeight) {
  const Family& f = GetParam();
  const long top = f.symbology == Symbology::EanUpc ? kEanBarTop : BarHeight(f.height);
  EXPECT_EQ(face_->bbox.yMax, top);
  EXPECT_GE(face_->ascender, top);
  if (f.symbology == Symbology::EanUpc) return;
  EXPECT_EQ(face_->bbox.yMin, 0);
  const char letter = f.name[f.name.size() - (f.name[f.name.size() - 3] == 'D' ? 4 : 3)];
  EXPECT_EQ(letter, "HML"[static_cast<int>(f.height)]);
}

// A text engine sizes the line from these metrics (and Windows clips to its
// own pair): every glyph must lie inside them.
TEST_P(FontFileTest, TheLineHoldsEveryGlyph) {
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  ASSERT_NE(hhea, nullptr);
  ASSERT_NE(os2, nullptr);
  EXPECT_GE(hhea->Ascender, face_->bbox.yMax);
  EXPECT_LE(hhea->Descender, face_->bbox.yMin);
  EXPECT_EQ(os2->sTypoAscender, hhea->Ascender);
  EXPECT_EQ(os2->sTypoDescender, hhea->Descender);
  EXPECT_GE(os2->usWinAscent, face_->bbox.yMax);
  EXPECT_GE(os2->usWinDescent, -face_->bbox.yMin);
}

INSTANTIATE_TEST_SUITE_P(Families, FontFileTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& param) {
                           return std::string(param.param.name);
                         });

TEST(FontFamilies, EveryPrefixComesInThreeHeightsAndThePreviewFontsExist) {
  std::set<std::string> names;
  for (const Family& f : kFamilies) names.insert(std::string(f.name));
  for (const char* name : {"QX39LD36", "QX39MD36", "QX25LD36", "QX93MD36", "QXCBMD36", "QXMSIM36",
                           "QX128H36", "EANUPCMB"}) {
    EXPECT_TRUE(names.count(name)) << name;
  }
  for (const char* prefix : {"QX39", "QX25", "QX93", "QXCB"}) {
    for (char h : {'H', 'M', 'L'}) {
      EXPECT_TRUE(names.count(std::string(prefix) + h + "D36")) << prefix << h;
    }
  }
  for (const char* prefix : {"QXMSI", "QX128"}) {
    for (char h : {'H', 'M', 'L'}) EXPECT_TRUE(names.count(std::string(prefix) + h + "36"));
  }
  EXPECT_EQ(names.size(), 19u);
}

}  // namespace
}  // namespace lintok::fonts::testing
