// SPDX-License-Identifier: Apache-2.0
#include "builder/truetype_writer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace lintok::fonts {
namespace {

// 2024-01-01T00:00:00Z in seconds since 1904-01-01: fixed so that builds are
// reproducible.
constexpr int64_t kTimestamp = 3786912000;
constexpr uint32_t kChecksumMagic = 0xB1B0AFBA;

class Writer {
 public:
  void U8(uint32_t v) { bytes_.push_back(static_cast<uint8_t>(v & 0xFF)); }
  void U16(uint32_t v) {
    U8(v >> 8);
    U8(v);
  }
  void S16(int v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) {
      throw std::invalid_argument("value outside 16 bits");
    }
    U16(static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  void U32(uint32_t v) {
    U16(v >> 16);
    U16(v & 0xFFFF);
  }
  void I64(int64_t v) {
    U32(static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    U32(static_cast<uint32_t>(static_cast<uint64_t>(v) & 0xFFFFFFFFu));
  }
  void Tag(std::string_view tag) {
    for (char c : tag) U8(static_cast<uint8_t>(c));
  }
  void Bytes(const std::vector<uint8_t>& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
  void Pad4() {
    while (bytes_.size() % 4 != 0) U8(0);
  }
  size_t Size() const { return bytes_.size(); }
  void PatchU32(size_t at, uint32_t v) {
    bytes_.at(at) = static_cast<uint8_t>(v >> 24);
    bytes_.at(at + 1) = static_cast<uint8_t>(v >> 16);
    bytes_.at(at + 2) = static_cast<uint8_t>(v >> 8);
    bytes_.at(at + 3) = static_cast<uint8_t>(v);
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }
  const std::vector<uint8_t>& Get() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

uint32_t Checksum(const std::vector<uint8_t>& data, size_t from, size_t length) {
  uint32_t sum = 0;
  for (size_t i = 0; i < length; i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) {
      word <<= 8;
      if (i + k < length) word |= data[from + i + k];
    }
    sum += word;
  }
  return sum;
}

// Largest power of two not above n (n >= 1), and its exponent.
std::pair<uint32_t, uint32_t> FloorPow2(uint32_t n) {
  uint32_t p = 1, e = 0;
  while (p * 2 <= n) {
    p *= 2;
    ++e;
  }
  return {p, e};
}

struct Box {
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool empty = true;
  void Add(const Point& p) {
    if (empty) {
      xMin = xMax = p.x;
      yMin = yMax = p.y;
      empty = false;
      return;
    }
    xMin = std::min(xMin, p.x);
    yMin = std::min(yMin, p.y);
    xMax = std::max(xMax, p.x);
    yMax = std::max(yMax, p.y);
  }
  void Add(const Box& b) {
    if (b.empty) return;
    Add(Point{b.xMin, b.yMin});
    Add(Point{b.xMax, b.yMax});
  }
};

Box Bounds(const Glyph& g) {
  Box box;
  for (const Contour& c : g.contours) {
    for (const Point& p : c) box.Add(p);
  }
  return box;
}

// Glyph flags.
constexpr uint8_t kOnCurve = 0x01;
constexpr uint8_t kXShort = 0x02;
constexpr uint8_t kYShort = 0x04;
constexpr uint8_t kXSameOrPositive = 0x10;
constexpr uint8_t kYSameOrPositive = 0x20;
constexpr uint8_t kOverlapSimple = 0x40;

std::vector<uint8_t> EncodeGlyph(const Glyph& g, const Box& box) {
  Writer w;
  if (g.contours.empty()) return {};
  if (g.contours.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
    throw std::invalid_argument("too many contours");
  }
  w.S16(static_cast<int>(g.contours.size()));
  w.S16(box.xMin);
  w.S16(box.yMin);
  w.S16(box.xMax);
  w.S16(box.yMax);
  uint32_t end = 0;
  for (const Contour& c : g.contours) {
    if (c.size() < 3) throw std::invalid_argument("contour with fewer than 3 points");
    end += static_cast<uint32_t>(c.size());
    if (end > 0xFFFF) throw std::invalid_argument("too many points");
    w.U16(end - 1);
  }
  w.U16(0);  // no instructions

  Writer flags, xs, ys;
  int px = 0, py = 0;
  bool first = true;
  for (const Contour& c : g.contours) {
    for (const Point& p : c) {
      uint8_t f = kOnCurve;
      if (first && g.overlapping) f |= kOverlapSimple;
      first = false;
      int dx = p.x - px, dy = p.y - py;
      if (dx == 0) {
        f |= kXSameOrPositive;
      } else if (dx > -256 && dx < 256) {
        f |= kXShort;
        if (dx > 0) f |= kXSameOrPositive;
        xs.U8(static_cast<uint32_t>(dx > 0 ? dx : -dx));
      } else {
        xs.S16(dx);
      }
      if (dy == 0) {
        f |= kYSameOrPositive;
      } else if (dy > -256 && dy < 256) {
        f |= kYShort;
        if (dy > 0) f |= kYSameOrPositive;
        ys.U8(static_cast<uint32_t>(dy > 0 ? dy : -dy));
      } else {
        ys.S16(dy);
      }
      flags.U8(f);
      px = p.x;
      py = p.y;
    }
  }
  w.Bytes(flags.Get());
  w.Bytes(xs.Get());
  w.Bytes(ys.Get());
  w.Pad4();
  return w.Take();
}

void WriteUtf16(Writer& w, std::string_view s) {
  for (char c : s) w.U16(static_cast<uint8_t>(c));  // the names are ASCII
}

// "major.minor" as 16.16 fixed point; anything unreadable counts as 1.0.
uint32_t Revision(std::string_view version) {
  uint32_t major = 0, fraction = 0, scale = 1;
  bool dot = false;
  for (char c : version) {
    if (c == '.' && !dot) {
      dot = true;
    } else if (c >= '0' && c <= '9' && scale < 100000) {
      if (dot) {
        fraction = fraction * 10 + static_cast<uint32_t>(c - '0');
        scale *= 10;
      } else if (major < 1000) {
        major = major * 10 + static_cast<uint32_t>(c - '0');
      }
    } else {
      return 0x00010000;
    }
  }
  return (major << 16) + (fraction * 65536 + scale / 2) / scale;
}

struct Table {
  std::string_view tag;
  std::vector<uint8_t> data;
};

std::vector<uint8_t> MakeCmap(const Face& face) {
  struct Segment {
    uint16_t start, end;
    uint16_t delta;
  };
  std::vector<Segment> segments;
  for (const auto& [cp, gid] : face.cmap) {
    if (cp == 0xFFFF) throw std::invalid_argument("code point U+FFFF");
    auto delta = static_cast<uint16_t>(gid - cp);
    if (!segments.empty() && segments.back().end + 1 == cp && segments.back().delta == delta) {
      segments.back().end = cp;
    } else {
      segments.push_back({cp, cp, delta});
    }
  }
  segments.push_back({0xFFFF, 0xFFFF, 1});
  auto segCount = static_cast<uint32_t>(segments.size());
  auto [pow2, log2] = FloorPow2(segCount);

  Writer sub;
  sub.U16(4);
  sub.U16(16 + 8 * segCount);  // length
  sub.U16(0);                  // language
  sub.U16(segCount * 2);
  sub.U16(pow2 * 2);
  sub.U16(log2);
  sub.U16(segCount * 2 - pow2 * 2);
  for (const Segment& s : segments) sub.U16(s.end);
  sub.U16(0);
  for (const Segment& s : segments) sub.U16(s.start);
  for (const Segment& s : segments) sub.U16(s.delta);
  for (size_t i = 0; i < segments.size(); ++i) sub.U16(0);

  Writer w;
  w.U16(0);
  w.U16(2);
  constexpr uint32_t kSubtableOffset = 4 + 2 * 8;
  w.U16(0);  // Unicode, BMP
  w.U16(3);
  w.U32(kSubtableOffset);
  w.U16(3);  // Windows, Unicode BMP
  w.U16(1);
  w.U32(kSubtableOffset);
  w.Bytes(sub.Get());
  return w.Take();
}

std::vector<uint8_t> MakeName(const Face& face, const FontNames& names) {
  const std::array<std::pair<uint16_t, std::string>, 9> records = {{
      {0, names.copyright},
      {1, face.family},
      {2, "Regular"},
      {3, "LINTOK: " + face.family + ": " + names.version},
      {4, face.family},
      {5, "Version " + names.version},
      {6, face.family},
      {13, names.licence},
      {14, names.licence_url},
  }};
  Writer strings;
  Writer w;
  w.U16(0);
  w.U16(static_cast<uint32_t>(records.size()));
  w.U16(static_cast<uint32_t>(6 + 12 * records.size()));
  for (const auto& [id, text] : records) {
    w.U16(3);
    w.U16(1);
    w.U16(0x0409);
    w.U16(id);
    w.U16(static_cast<uint32_t>(text.size() * 2));
    w.U16(static_cast<uint32_t>(strings.Size()));
    WriteUtf16(strings, text);
  }
  w.Bytes(strings.Get());
  return w.Take();
}

std::vector<uint8_t> MakeKern(const Face& face) {
  std::vector<KernPair> pairs = face.kerning;
  std::sort(pairs.begin(), pairs.end(), [](const KernPair& a, const KernPair& b) {
    return a.left != b.left ? a.left < b.left : a.right < b.right;
  });
  auto n = static_cast<uint32_t>(pairs.size());
  if (n > 10000) throw std::invalid_argument("too many kerning pairs");
  auto [pow2, log2] = FloorPow2(n);
  Writer w;
  w.U16(0);  // version
  w.U16(1);  // one subtable
  w.U16(0);  // subtable version
  w.U16(14 + 6 * n);
  w.U16(0x0001);  // horizontal, format 0
  w.U16(n);
  w.U16(6 * pow2);
  w.U16(log2);
  w.U16(6 * n - 6 * pow2);
  for (const KernPair& p : pairs) {
    w.U16(p.left);
    w.U16(p.right);
    w.S16(p.value);
  }
  return w.Take();
}

// The outlines, their offsets and horizontal metrics, and what the other
// tables say about them.
struct Outlines {
  Writer glyf, loca, hmtx;
  Box box;  // of every glyph
  int advanceMax = 0;
  int minLsb = std::numeric_limits<int>::max();
  int minRsb = std::numeric_limits<int>::max();
  int xMaxExtent = std::numeric_limits<int>::min();
  uint32_t maxPoints = 0, maxContours = 0;
  int averageAdvance = 0;  // of the glyphs that advance
};

Outlines MakeOutlines(const Face& face) {
  Outlines o;
  int64_t advanceSum = 0;
  uint32_t advanceCount = 0;
  for (const Glyph& g : face.glyphs) {
    o.loca.U32(static_cast<uint32_t>(o.glyf.Size()));
    Box box = Bounds(g);
    o.glyf.Bytes(EncodeGlyph(g, box));
    if (g.advance < 0 || g.advance > 0xFFFF) throw std::invalid_argument("advance");
    o.hmtx.U16(static_cast<uint32_t>(g.advance));
    o.hmtx.S16(box.empty ? 0 : box.xMin);
    o.advanceMax = std::max(o.advanceMax, g.advance);
    if (g.advance > 0) {
      advanceSum += g.advance;
      ++advanceCount;
    }
    if (!box.empty) {
      o.box.Add(box);
      o.minLsb = std::min(o.minLsb, box.xMin);
      o.minRsb = std::min(o.minRsb, g.advance - box.xMax);
      o.xMaxExtent = std::max(o.xMaxExtent, box.xMax);
      uint32_t points = 0;
      for (const Contour& c : g.contours) points += static_cast<uint32_t>(c.size());
      o.maxPoints = std::max(o.maxPoints, points);
      o.maxContours = std::max(o.maxContours, static_cast<uint32_t>(g.contours.size()));
    }
  }
  o.loca.U32(static_cast<uint32_t>(o.glyf.Size()));
  if (o.box.empty) {
    o.box.Add(Point{0, 0});
    o.minLsb = o.minRsb = o.xMaxExtent = 0;
  }
  o.averageAdvance = advanceCount ? static_cast<int>(advanceSum / advanceCount) : 0;
  return o;
}

std::vector<uint8_t> MakeHead(const Face& face, const FontNames& names, const Box& box) {
  Writer head;
  head.U16(1);  // version 1.0
  head.U16(0);
  head.U32(Revision(names.version));
  head.U32(0);  // checkSumAdjustment, set when the font is assembled
  head.U32(0x5F0F3CF5);
  head.U16(0x0001);  // baseline at y = 0
  head.U16(static_cast<uint32_t>(face.unitsPerEm));
  head.I64(kTimestamp);  // created
  head.I64(kTimestamp);  // modified
  head.S16(box.xMin);
  head.S16(box.yMin);
  head.S16(box.xMax);
  head.S16(box.yMax);
  head.U16(0);  // macStyle
  head.U16(8);  // lowestRecPPEM
  head.S16(2);  // fontDirectionHint
  head.S16(1);  // long loca offsets
  head.S16(0);  // glyphDataFormat
  return head.Take();
}

std::vector<uint8_t> MakeHhea(const Face& face, const Outlines& o, uint32_t numGlyphs) {
  Writer hhea;
  hhea.U32(0x00010000);
  hhea.S16(face.ascender);
  hhea.S16(face.descender);
  hhea.S16(0);  // lineGap
  hhea.U16(static_cast<uint32_t>(o.advanceMax));
  hhea.S16(o.minLsb);
  hhea.S16(o.minRsb);
  hhea.S16(o.xMaxExtent);
  hhea.S16(1);  // caret slope: vertical
  hhea.S16(0);
  hhea.S16(0);                              // caretOffset
  for (int i = 0; i < 4; ++i) hhea.S16(0);  // reserved
  hhea.S16(0);                              // metricDataFormat
  hhea.U16(numGlyphs);                      // numberOfHMetrics: every glyph has its own
  return hhea.Take();
}

std::vector<uint8_t> MakeMaxp(const Outlines& o, uint32_t numGlyphs) {
  Writer maxp;
  maxp.U32(0x00010000);
  maxp.U16(numGlyphs);
  maxp.U16(o.maxPoints);
  maxp.U16(o.maxContours);
  maxp.U16(0);                              // maxCompositePoints
  maxp.U16(0);                              // maxCompositeContours
  maxp.U16(2);                              // maxZones
  for (int i = 0; i < 8; ++i) maxp.U16(0);  // no instructions, no composites
  return maxp.Take();
}

// The OS/2 table, version 4, field by field.
struct Os2 {
  uint16_t version = 4;
  int16_t xAvgCharWidth = 0;
  uint16_t usWeightClass = 400;  // regular
  uint16_t usWidthClass = 5;     // medium
  uint16_t fsType = 0;           // installable embedding
  int16_t ySubscriptXSize = 0, ySubscriptYSize = 0, ySubscriptXOffset = 0, ySubscriptYOffset = 0;
  int16_t ySuperscriptXSize = 0, ySuperscriptYSize = 0, ySuperscriptXOffset = 0,
          ySuperscriptYOffset = 0;
  int16_t yStrikeoutSize = 0, yStrikeoutPosition = 0;
  int16_t sFamilyClass = 0;
  std::array<uint8_t, 10> panose{};  // any
  std::array<uint32_t, 4> ulUnicodeRange{};
  std::string_view achVendID = "LNTK";
  uint16_t fsSelection = 0;
  uint16_t usFirstCharIndex = 0, usLastCharIndex = 0;
  int16_t sTypoAscender = 0, sTypoDescender = 0, sTypoLineGap = 0;
  uint16_t usWinAscent = 0, usWinDescent = 0;
  std::array<uint32_t, 2> ulCodePageRange{};
  int16_t sxHeight = 0, sCapHeight = 0;
  uint16_t usDefaultChar = 0, usBreakChar = 32, usMaxContext = 0;

  std::vector<uint8_t> Bytes() const {
    Writer w;
    w.U16(version);
    w.S16(xAvgCharWidth);
    w.U16(usWeightClass);
    w.U16(usWidthClass);
    w.U16(fsType);
    for (int v : {ySubscriptXSize, ySubscriptYSize, ySubscriptXOffset, ySubscriptYOffset,
                  ySuperscriptXSize, ySuperscriptYSize, ySuperscriptXOffset, ySuperscriptYOffset,
                  yStrikeoutSize, yStrikeoutPosition, sFamilyClass})
      w.S16(v);
    for (uint8_t b : panose) w.U8(b);
    for (uint32_t r : ulUnicodeRange) w.U32(r);
    w.Tag(achVendID);
    w.U16(fsSelection);
    w.U16(usFirstCharIndex);
    w.U16(usLastCharIndex);
    w.S16(sTypoAscender);
    w.S16(sTypoDescender);
    w.S16(sTypoLineGap);
    w.U16(usWinAscent);
    w.U16(usWinDescent);
    for (uint32_t r : ulCodePageRange) w.U32(r);
    w.S16(sxHeight);
    w.S16(sCapHeight);
    w.U16(usDefaultChar);
    w.U16(usBreakChar);
    w.U16(usMaxContext);
    return w.Take();
  }
};

constexpr uint16_t kFsSelectionRegular = 0x0040;
constexpr uint16_t kFsSelectionUseTypoMetrics = 0x0080;
constexpr uint32_t kUnicodeRangeBasicLatin = 1u << 0;
constexpr uint32_t kUnicodeRangeLatin1Supplement = 1u << 1;
constexpr uint32_t kCodePageLatin1 = 1u << 0;
constexpr uint32_t kCodePageSymbol = 1u << 31;

std::vector<uint8_t> MakeOs2(const Face& face, const Outlines& o) {
  const int em = face.unitsPerEm;
  auto s16 = [](int v) { return static_cast<int16_t>(v); };
  Os2 os2;
  os2.xAvgCharWidth = s16(o.averageAdvance);
  os2.ySubscriptXSize = s16(em * 65 / 100);
  os2.ySubscriptYSize = s16(em * 60 / 100);
  os2.ySubscriptYOffset = s16(em * 7 / 100);
  os2.ySuperscriptXSize = s16(em * 65 / 100);
  os2.ySuperscriptYSize = s16(em * 60 / 100);
  os2.ySuperscriptYOffset = s16(em * 48 / 100);
  os2.yStrikeoutSize = s16(em / 20);
  os2.yStrikeoutPosition = s16(em / 4);
  os2.ulUnicodeRange[0] = kUnicodeRangeBasicLatin | kUnicodeRangeLatin1Supplement;
  os2.fsSelection = kFsSelectionRegular | kFsSelectionUseTypoMetrics;
  os2.usFirstCharIndex = face.cmap.empty() ? 0 : face.cmap.begin()->first;
  os2.usLastCharIndex = face.cmap.empty() ? 0 : face.cmap.rbegin()->first;
  os2.sTypoAscender = s16(face.ascender);
  os2.sTypoDescender = s16(face.descender);
  os2.usWinAscent = static_cast<uint16_t>(std::max(face.ascender, o.box.yMax));
  os2.usWinDescent = static_cast<uint16_t>(std::max(-face.descender, -o.box.yMin));
  // Latin 1, and the symbol character set, which metafile copies ask for
  // their bar font; Windows' font mapper (and Wine's) passes over a face that
  // does not declare the character set asked for, however its name.
  os2.ulCodePageRange[0] = kCodePageLatin1 | kCodePageSymbol;
  os2.sxHeight = s16(o.box.yMax / 2);
  os2.sCapHeight = s16(o.box.yMax);
  os2.usMaxContext = face.kerning.empty() ? 1 : 2;
  return os2.Bytes();
}

std::vector<uint8_t> MakePost(const Face& face) {
  const int em = face.unitsPerEm;
  Writer post;
  post.U32(0x00030000);                     // no glyph names
  post.U32(0);                              // italic angle
  post.S16(-em / 16);                       // underline position
  post.S16(em / 32);                        // underline thickness
  for (int i = 0; i < 5; ++i) post.U32(0);  // proportional; memory use unknown
  return post.Take();
}

// The offset table, the table directory in tag order, then the tables, each
// on a 4-byte boundary; last the whole font's checksum into 'head'.
std::vector<uint8_t> AssembleFont(std::vector<Table> tables) {
  std::sort(tables.begin(), tables.end(),
            [](const Table& a, const Table& b) { return a.tag < b.tag; });
  Writer font;
  const auto numTables = static_cast<uint32_t>(tables.size());
  auto [pow2, log2] = FloorPow2(numTables);
  font.U32(0x00010000);
  font.U16(numTables);
  font.U16(pow2 * 16);
  font.U16(log2);
  font.U16(numTables * 16 - pow2 * 16);
  size_t offset = 12 + 16 * tables.size();
  size_t headOffset = 0;
  std::vector<size_t> offsets;
  for (const Table& t : tables) {
    offsets.push_back(offset);
    offset += (t.data.size() + 3) / 4 * 4;
  }
  for (size_t i = 0; i < tables.size(); ++i) {
    const Table& t = tables[i];
    font.Tag(t.tag);
    font.U32(Checksum(t.data, 0, t.data.size()));
    font.U32(static_cast<uint32_t>(offsets[i]));
    font.U32(static_cast<uint32_t>(t.data.size()));
    if (t.tag == "head") headOffset = offsets[i];
  }
  for (const Table& t : tables) {
    font.Bytes(t.data);
    font.Pad4();
  }
  font.PatchU32(headOffset + 8, kChecksumMagic - Checksum(font.Get(), 0, font.Size()));
  return font.Take();
}

}  // namespace

std::vector<uint8_t> WriteTrueType(const Face& face, const FontNames& names) {
  if (face.glyphs.empty() || face.glyphs.size() > 0xFFFF) {
    throw std::invalid_argument("glyph count");
  }
  const auto numGlyphs = static_cast<uint32_t>(face.glyphs.size());
  Outlines outlines = MakeOutlines(face);
  std::vector<Table> tables;
  tables.push_back({"head", MakeHead(face, names, outlines.box)});
  tables.push_back({"hhea", MakeHhea(face, outlines, numGlyphs)});
  tables.push_back({"maxp", MakeMaxp(outlines, numGlyphs)});
  tables.push_back({"OS/2", MakeOs2(face, outlines)});
  tables.push_back({"hmtx", outlines.hmtx.Take()});
  tables.push_back({"cmap", MakeCmap(face)});
  tables.push_back({"loca", outlines.loca.Take()});
  tables.push_back({"glyf", outlines.glyf.Take()});
  tables.push_back({"name", MakeName(face, names)});
  tables.push_back({"post", MakePost(face)});
  if (!face.kerning.empty()) tables.push_back({"kern", MakeKern(face)});
  return AssembleFont(std::move(tables));
}

}  // namespace lintok::fonts
