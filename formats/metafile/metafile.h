// SPDX-License-Identifier: Apache-2.0
// A memory metafile: the drawing calls of a recording, kept in order, from
// which the Windows Metafile, Enhanced Metafile and SVG forms are written.
//
// Objects are numbered by the recording as they are created; a number stays
// taken until the object is deleted. Stock objects are not created: they are
// selected by name.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "metafile/log_font.h"

namespace lintok {

enum class StockObject { kBlackPen, kHollowBrush };

// Text alignment flag: each text is drawn at the current position, which it
// then moves on.
inline constexpr std::uint16_t kTextAlignUpdateCp = 1;

namespace record {
struct SetTextAlign {
  std::uint16_t flags;
};
struct SelectStock {
  StockObject object;
};
struct CreateFont {
  int object;
  LogFont font;
};
struct Select {
  int object;
};
struct Delete {
  int object;
};
struct MoveTo {
  int x, y;
};
struct TextOut {
  std::string bytes;  // one byte a glyph of the selected font
};
struct SetWindowExt {
  int cx, cy;
};
}  // namespace record

using MetafileRecord =
    std::variant<record::SetTextAlign, record::SelectStock, record::CreateFont, record::Select,
                 record::Delete, record::MoveTo, record::TextOut, record::SetWindowExt>;

class Metafile {
 public:
  void SetTextAlign(std::uint16_t flags) {
    records_.emplace_back(std::in_place_type<record::SetTextAlign>, record::SetTextAlign{flags});
  }
  void SelectStockObject(StockObject object) {
    records_.emplace_back(std::in_place_type<record::SelectStock>, record::SelectStock{object});
  }
  // The number of the new font object.
  int CreateFontIndirect(const LogFont& font);
  void SelectObject(int object) {
    records_.emplace_back(std::in_place_type<record::Select>, record::Select{object});
  }
  void DeleteObject(int object);
  void MoveTo(int x, int y) {
    records_.emplace_back(std::in_place_type<record::MoveTo>, record::MoveTo{x, y});
  }
  void TextOut(std::string_view bytes) {
    records_.emplace_back(std::in_place_type<record::TextOut>, record::TextOut{std::string(bytes)});
  }
  void SetWindowExt(int cx, int cy) {
    records_.emplace_back(std::in_place_type<record::SetWindowExt>, record::SetWindowExt{cx, cy});
  }
  // Records every call of `other` here, its objects renumbered after ours;
  // objects it leaves undeleted are deleted at its end.
  void Play(const Metafile& other);

  const std::vector<MetafileRecord>& Records() const { return records_; }
  // Objects the recording has created in all.
  int ObjectsCreated() const { return next_object_; }

 private:
  std::vector<MetafileRecord> records_;
  std::vector<int> live_;
  int next_object_ = 0;
};

}  // namespace lintok
