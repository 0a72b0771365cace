// The font description every font of a metafile copy is made from: the
// fields of a Windows LOGFONT record, all zero except those named here.
#pragma once

#include <string>
#include <string_view>

namespace lintok {

struct LogFont {
  static constexpr int kFaceLength = 31;  // characters before the terminating zero
  static constexpr int kMediumWeight = 500;
  static constexpr int kTrueTypePrecision = 4;

  int height = 0;  // positive: height of the character cell in logical units
  int weight = kMediumWeight;
  int out_precision = kTrueTypePrecision;
  std::string face;  // at most kFaceLength bytes

  bool operator==(const LogFont&) const = default;
};

// A font of `height` in `face`, the face cut to what the record holds (and at
// a zero byte).
LogFont MakeLogFont(int height, std::string_view face);

}  // namespace lintok
