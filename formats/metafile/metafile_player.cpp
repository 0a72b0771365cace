// SPDX-License-Identifier: Apache-2.0
#include "metafile/metafile_player.h"

#include <cstdint>
#include <map>
#include <numeric>

#include "metafile/record_numbers.h"

namespace lintok {
namespace {

// Little-endian fields of a byte string; reading past its end gives false.
class Fields {
 public:
  explicit Fields(std::string_view bytes) : bytes_(bytes) {}
  bool Has(std::size_t at, std::size_t count) const {
    return at <= bytes_.size() && count <= bytes_.size() - at;
  }
  unsigned U8(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
  unsigned U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
  int S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(std::size_t at) const { return U16(at) | std::uint32_t{U16(at + 2)} << 16; }
  long S32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  std::string_view Bytes(std::size_t at, std::size_t count) const {
    return bytes_.substr(at, count);
  }

 private:
  std::string_view bytes_;
};

// The pen of the texts: where the next one starts, and how they are aligned.
struct Pen {
  bool update_cp = false;
  double x = 0, y = 0;
  std::optional<LogFont> font;

  // Places `bytes` at (x, y), or at the current position.
  void Text(double x_at, double y_at, std::string bytes, std::vector<double> advances,
            const TextMetrics& metrics, std::vector<PlacedText>& texts) {
    if (!font) return;
    if (advances.size() != bytes.size()) advances = metrics.Advances(*font, bytes);
    if (update_cp) {
      x_at = x;
      y_at = y;
      x += std::accumulate(advances.begin(), advances.end(), 0.0);
    }
    texts.push_back({*font, x_at, y_at, std::move(bytes), std::move(advances)});
  }
};

std::optional<PlayedMetafile> PlayWmf(const Fields& f, const TextMetrics& metrics) {
  if (!f.Has(0, wmf::kPlaceableBytes) || f.U32(0) != wmf::kPlaceableKey) return std::nullopt;
  const int inch = static_cast<int>(f.U16(14));
  PlayedMetafile played;
  played.left = f.S16(6);
  played.top = f.S16(8);
  played.cx = f.S16(10) - f.S16(6);
  played.cy = f.S16(12) - f.S16(8);
  if (inch == 0 || played.cx <= 0 || played.cy <= 0) return std::nullopt;
  played.width_mm = played.cx * 25.4 / inch;
  played.height_mm = played.cy * 25.4 / inch;
  std::size_t at = wmf::kPlaceableBytes;
  if (!f.Has(at, 18)) return std::nullopt;
  at += 2 * std::size_t{f.U16(at + 2)};  // the metafile header

  using namespace wmf;
  // Records that take a slot of the object table.
  auto creates = [](unsigned function) {
    return function == 0x02FA || function == 0x02FB || function == 0x02FC || function == 0x00F7 ||
           function == 0x01F9 || function == 0x0142 || function == 0x06FF;
  };
  std::vector<std::optional<LogFont>> slots;  // a font, or another object
  std::vector<bool> taken;
  Pen pen;
  for (;;) {
    if (!f.Has(at, 6)) return std::nullopt;
    const std::uint32_t words = f.U32(at);
    const unsigned function = f.U16(at + 4);
    if (words < 3 || !f.Has(at, 2 * std::size_t{words})) return std::nullopt;
    const std::size_t p = at + 6, end = at + 2 * std::size_t{words};
    const std::size_t params = end - p;
    at = end;
    if (function == kEof) break;
    if (creates(function)) {
      std::size_t slot = 0;
      while (slot < taken.size() && taken[slot]) ++slot;
      if (slot == taken.size()) {
        taken.push_back(false);
        slots.emplace_back();
      }
      taken[slot] = true;
      slots[slot].reset();
      if (function == kCreateFontIndirect && params >= 18) {
        LogFont font;
        font.height = f.S16(p);
        font.weight = f.S16(p + 8);
        font.charset = static_cast<int>(f.U8(p + 13));
        font.out_precision = static_cast<int>(f.U8(p + 14));
        std::string_view face = f.Bytes(p + 18, params - 18);
        face = face.substr(0, std::min(face.find('\0'), std::size_t{LogFont::kFaceLength}));
        font.face = face;
        slots[slot] = font;
      }
    } else if (function == kSelectObject && params >= 2) {
      const unsigned slot = f.U16(p);
      if (slot < taken.size() && taken[slot] && slots[slot]) pen.font = slots[slot];
    } else if (function == kDeleteObject && params >= 2) {
      const unsigned slot = f.U16(p);
      if (slot < taken.size()) taken[slot] = false;
    } else if (function == kSetTextAlign && params >= 2) {
      pen.update_cp = (f.U16(p) & kTextAlignUpdateCp) != 0;
    } else if (function == kMoveTo && params >= 4) {
      pen.y = f.S16(p);
      pen.x = f.S16(p + 2);
    } else if ((function == kSetWindowExt || function == kSetWindowOrg) && params >= 4) {
      const int y = f.S16(p), x = f.S16(p + 2);
      if (function == kSetWindowOrg) {
        played.left = x;
        played.top = y;
      } else if (x != 0 && y != 0) {
        played.cx = x;
        played.cy = y;
      }
    } else if (function == kExtTextOut && params >= 8) {
      const std::size_t count = f.U16(p + 4);
      const unsigned options = f.U16(p + 6);
      std::size_t text_at = p + 8 + ((options & 0x0006) != 0 ? 8 : 0);
      const std::size_t padded = (count + 1) / 2 * 2;
      if (text_at + padded > end) return std::nullopt;
      std::vector<double> advances;
      for (std::size_t dx = text_at + padded; dx + 2 <= end && advances.size() < count; dx += 2)
        advances.push_back(f.S16(dx));
      pen.Text(f.S16(p + 2), f.S16(p), std::string(f.Bytes(text_at, count)), std::move(advances),
               metrics, played.texts);
    } else if (function == kTextOut && params >= 2) {
      const std::size_t count = f.U16(p);
      const std::size_t padded = (count + 1) / 2 * 2;
      if (p + 2 + padded + 4 > end) return std::nullopt;
      pen.Text(f.S16(p + 2 + padded + 2), f.S16(p + 2 + padded), std::string(f.Bytes(p + 2, count)),
               {}, metrics, played.texts);
    }
  }
  return played;
}

std::optional<PlayedMetafile> PlayEmf(const Fields& f, const TextMetrics& metrics) {
  if (!f.Has(0, 88) || f.U32(0) != emf::kHeader || f.U32(40) != emf::kSignature)
    return std::nullopt;
  // Every field an int32, exact in a double.
  auto field = [&](std::size_t at) { return static_cast<double>(f.S32(at)); };
  const double frame_left = field(24), frame_top = field(28);
  const double frame_right = field(32), frame_bottom = field(36);
  const double device_x = field(72), device_y = field(76);
  const double mm_x = field(80), mm_y = field(84);
  if (frame_right <= frame_left || frame_bottom <= frame_top || device_x <= 0 || device_y <= 0 ||
      mm_x <= 0 || mm_y <= 0)
    return std::nullopt;
  // Logical units are the reference device's pixels.
  const double per_hundredth_x = device_x / (mm_x * 100);
  const double per_hundredth_y = device_y / (mm_y * 100);
  PlayedMetafile played;
  played.width_mm = (frame_right - frame_left) / 100;
  played.height_mm = (frame_bottom - frame_top) / 100;
  played.left = frame_left * per_hundredth_x;
  played.top = frame_top * per_hundredth_y;
  played.cx = (frame_right - frame_left) * per_hundredth_x;
  played.cy = (frame_bottom - frame_top) * per_hundredth_y;

  using namespace emf;
  constexpr unsigned kTextMapping = 1;
  constexpr unsigned kDyToo = 0x2000;  // each advance followed by a vertical one
  constexpr std::size_t kLogFontBytes = 92;
  std::map<std::uint32_t, std::optional<LogFont>> handles;
  Pen pen;
  std::size_t at = 0;
  for (;;) {
    if (!f.Has(at, 8)) return std::nullopt;
    const std::uint32_t type = f.U32(at), length = f.U32(at + 4);
    if (length < 8 || length % 4 != 0 || !f.Has(at, length)) return std::nullopt;
    const std::size_t r = at, end = at + length;
    at = end;
    if (type == kEof) break;
    if (type == kSetMapMode && length >= 12 && f.U32(r + 8) != kTextMapping) {
      return std::nullopt;  // a mapping these pictures never use
    } else if (type == kExtCreateFontIndirectW && length >= 12 + kLogFontBytes) {
      LogFont font;
      font.height = static_cast<int>(f.S32(r + 12));
      font.weight = static_cast<int>(f.S32(r + 28));
      font.charset = static_cast<int>(f.U8(r + 35));
      font.out_precision = static_cast<int>(f.U8(r + 36));
      for (std::size_t i = 0; i < LogFont::kFaceLength; ++i) {
        const unsigned c = f.U16(r + 40 + 2 * i);
        if (c == 0) break;
        font.face.push_back(c < 256 ? static_cast<char>(c) : '?');
      }
      handles[f.U32(r + 8)] = font;
    } else if (type == kSelectObject && length >= 12) {
      const std::uint32_t handle = f.U32(r + 8);
      if ((handle & kStock) == 0) {
        const auto found = handles.find(handle);
        if (found != handles.end() && found->second) pen.font = found->second;
      }
    } else if (type == kDeleteObject && length >= 12) {
      handles.erase(f.U32(r + 8));
    } else if (type == kSetTextAlign && length >= 12) {
      pen.update_cp = (f.U32(r + 8) & kTextAlignUpdateCp) != 0;
    } else if (type == kMoveToEx && length >= 16) {
      pen.x = field(r + 8);
      pen.y = field(r + 12);
    } else if (type == kExtTextOutW && length >= 76) {
      const std::size_t count = f.U32(r + 44), text_at = f.U32(r + 48);
      const unsigned options = f.U32(r + 52);
      const std::size_t dx_at = f.U32(r + 72);
      if (count > length || text_at > length || 2 * count > length - text_at) return std::nullopt;
      std::string bytes;
      for (std::size_t i = 0; i < count; ++i) {
        const unsigned c = f.U16(r + text_at + 2 * i);
        const bool symbol = pen.font && pen.font->charset == LogFont::kSymbolCharset;
        bytes.push_back(static_cast<char>(symbol && c >= 0xF000 && c <= 0xF0FF ? c - 0xF000
                                          : c < 256                            ? c
                                                                               : '?'));
      }
      const std::size_t step = (options & kDyToo) != 0 ? 8 : 4;
      std::vector<double> advances;
      if (dx_at != 0 && dx_at <= length && count <= (length - dx_at) / step)
        for (std::size_t i = 0; i < count; ++i) advances.push_back(field(r + dx_at + step * i));
      pen.Text(field(r + 36), field(r + 40), std::move(bytes), std::move(advances), metrics,
               played.texts);
    }
  }
  return played;
}

}  // namespace

std::optional<PlayedMetafile> PlayMetafileBytes(std::string_view bytes,
                                                const TextMetrics& metrics) {
  const Fields fields(bytes);
  if (fields.Has(0, 4) && fields.U32(0) == wmf::kPlaceableKey) return PlayWmf(fields, metrics);
  return PlayEmf(fields, metrics);
}

}  // namespace lintok
