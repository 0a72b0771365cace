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
  const std::array<std::pair<uint16_t, std::string>, 7> records = {{
      {0, names.copyright},
      {1, face.family},
      {2, "Regular"},
      {3, "LINTOK: " + face.family + ": " + names.version},
      {4, face.family},
      {5, "Version " + names.version},
      {6, face.family},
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

}  // namespace

std::vector<uint8_t> WriteTrueType(const Face& face, const FontNames& names) {
  if (face.glyphs.empty() || face.glyphs.size() > 0xFFFF) {
    throw std::invalid_argument("glyph count");
  }
  const auto numGlyphs = static_cast<uint32_t>(face.glyphs.size());

  // Outlines and their metrics.
  Writer glyf, loca, hmtx;
  Box fontBox;
  int advanceMax = 0, minLsb = std::numeric_limits<int>::max();
  int minRsb = std::numeric_limits<int>::max(), xMaxExtent = std::numeric_limits<int>::min();
  uint32_t maxPoints = 0, maxContours = 0;
  int64_t advanceSum = 0;
  uint32_t advanceCount = 0;
  for (const Glyph& g : face.glyphs) {
    loca.U32(static_cast<uint32_t>(glyf.Size()));
    Box box = Bounds(g);
    glyf.Bytes(EncodeGlyph(g, box));
    if (g.advance < 0 || g.advance > 0xFFFF) throw std::invalid_argument("advance");
    hmtx.U16(static_cast<uint32_t>(g.advance));
    hmtx.S16(box.empty ? 0 : box.xMin);
    advanceMax = std::max(advanceMax, g.advance);
    if (g.advance > 0) {
      advanceSum += g.advance;
      ++advanceCount;
    }
    if (!box.empty) {
      fontBox.Add(box);
      minLsb = std::min(minLsb, box.xMin);
      minRsb = std::min(minRsb, g.advance - box.xMax);
      xMaxExtent = std::max(xMaxExtent, box.xMax);
      uint32_t points = 0;
      for (const Contour& c : g.contours) points += static_cast<uint32_t>(c.size());
      maxPoints = std::max(maxPoints, points);
      maxContours = std::max(maxContours, static_cast<uint32_t>(g.contours.size()));
    }
  }
  loca.U32(static_cast<uint32_t>(glyf.Size()));
  if (fontBox.empty) {
    fontBox.Add(Point{0, 0});
    minLsb = minRsb = xMaxExtent = 0;
  }

  const int winAscent = std::max(face.ascender, fontBox.yMax);
  const int winDescent = std::max(-face.descender, -fontBox.yMin);

  std::vector<Table> tables;

  Writer head;
  head.U16(1);
  head.U16(0);
  head.U32(Revision(names.version));
  head.U32(0);  // checkSumAdjustment, set below
  head.U32(0x5F0F3CF5);
  head.U16(0x0001);  // baseline at y = 0
  head.U16(static_cast<uint32_t>(face.unitsPerEm));
  head.I64(kTimestamp);
  head.I64(kTimestamp);
  head.S16(fontBox.xMin);
  head.S16(fontBox.yMin);
  head.S16(fontBox.xMax);
  head.S16(fontBox.yMax);
  head.U16(0);  // macStyle
  head.U16(8);  // lowestRecPPEM
  head.S16(2);  // fontDirectionHint
  head.S16(1);  // long loca offsets
  head.S16(0);
  tables.push_back({"head", head.Take()});

  Writer hhea;
  hhea.U32(0x00010000);
  hhea.S16(face.ascender);
  hhea.S16(face.descender);
  hhea.S16(0);
  hhea.U16(static_cast<uint32_t>(advanceMax));
  hhea.S16(minLsb);
  hhea.S16(minRsb);
  hhea.S16(xMaxExtent);
  hhea.S16(1);  // caret slope: vertical
  hhea.S16(0);
  hhea.S16(0);
  for (int i = 0; i < 4; ++i) hhea.S16(0);
  hhea.S16(0);
  hhea.U16(numGlyphs);
  tables.push_back({"hhea", hhea.Take()});

  Writer maxp;
  maxp.U32(0x00010000);
  maxp.U16(numGlyphs);
  maxp.U16(maxPoints);
  maxp.U16(maxContours);
  maxp.U16(0);
  maxp.U16(0);
  maxp.U16(2);  // maxZones
  for (int i = 0; i < 8; ++i) maxp.U16(0);
  tables.push_back({"maxp", maxp.Take()});

  Writer os2;
  const int em = face.unitsPerEm;
  uint16_t firstChar = face.cmap.empty() ? 0 : face.cmap.begin()->first;
  uint16_t lastChar = face.cmap.empty() ? 0 : face.cmap.rbegin()->first;
  os2.U16(4);
  os2.S16(advanceCount ? static_cast<int>(advanceSum / advanceCount) : 0);
  os2.U16(400);  // weight
  os2.U16(5);    // width
  os2.U16(0);    // installable embedding
  os2.S16(em * 65 / 100);
  os2.S16(em * 60 / 100);
  os2.S16(0);
  os2.S16(em * 7 / 100);
  os2.S16(em * 65 / 100);
  os2.S16(em * 60 / 100);
  os2.S16(0);
  os2.S16(em * 48 / 100);
  os2.S16(em / 20);  // strikeout size, position
  os2.S16(em / 4);
  os2.S16(0);                              // family class
  for (int i = 0; i < 10; ++i) os2.U8(0);  // PANOSE: any
  os2.U32(0x00000003);                     // Basic Latin, Latin-1 Supplement
  os2.U32(0);
  os2.U32(0);
  os2.U32(0);
  os2.Tag("LNTK");
  os2.U16(0x0040 | 0x0080);  // REGULAR, USE_TYPO_METRICS
  os2.U16(firstChar);
  os2.U16(lastChar);
  os2.S16(face.ascender);
  os2.S16(face.descender);
  os2.S16(0);
  os2.U16(static_cast<uint32_t>(winAscent));
  os2.U16(static_cast<uint32_t>(winDescent));
  // Code pages: Latin 1, and the symbol character set, which metafile copies
  // ask for their bar font; Windows' font mapper (and Wine's) passes over a
  // face that does not declare the character set asked for, however its name.
  os2.U32(0x80000001);
  os2.U32(0);
  os2.S16(fontBox.yMax / 2);  // x-height
  os2.S16(fontBox.yMax);      // cap height
  os2.U16(0);
  os2.U16(32);
  os2.U16(face.kerning.empty() ? 1 : 2);
  tables.push_back({"OS/2", os2.Take()});

  tables.push_back({"hmtx", hmtx.Take()});
  tables.push_back({"cmap", MakeCmap(face)});
  tables.push_back({"loca", loca.Take()});
  tables.push_back({"glyf", glyf.Take()});
  tables.push_back({"name", MakeName(face, names)});

  Writer post;
  post.U32(0x00030000);
  post.U32(0);  // italic angle
  post.S16(-em / 16);
  post.S16(em / 32);
  for (int i = 0; i < 5; ++i) post.U32(0);
  tables.push_back({"post", post.Take()});

  if (!face.kerning.empty()) tables.push_back({"kern", MakeKern(face)});

  std::sort(tables.begin(), tables.end(),
            [](const Table& a, const Table& b) { return a.tag < b.tag; });

  // Offset table, directory, then the tables, each on a 4-byte boundary.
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

}  // namespace lintok::fonts
