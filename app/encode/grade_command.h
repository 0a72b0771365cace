// SPDX-License-Identifier: Apache-2.0
// The print-quality grade on the command line: each barcode printed by a
// printer of a given resolution and graded (--grade DPI), a picture the user
// gives graded (--grade-image FILE --dpi N), and the sizes at which a font's
// module is a whole number of printer dots (--sizes DPI).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.h"

namespace lintok {

class GradeCommand {
 public:
  // Takes the option at argv[i] (and its value) when it is one of ours;
  // sets `error` when it is ours but malformed.
  bool Take(std::string_view arg, int argc, char** argv, int& i, std::string& error);
  bool Any() const { return taken_; }

  // The data of a line as the encoders are to take it, or nothing when the
  // line is refused (the checker reports why). `number` is 0 for data given
  // as an argument; `cut` tells that the line was longer than the bound.
  using Checker =
      std::function<std::optional<std::string>(const std::string& line, long number, bool cut)>;

  // Runs what the options ask; `data` may be "-" (one barcode a line of
  // standard input, each line at most `longest` bytes) and is optional for
  // --sizes. Every line passes `checked` before it is encoded. `font` and
  // `points` (0: the family's size) choose the font. Returns the exit status.
  int Run(const SymbologyRow& row, std::optional<std::string_view> data, const std::string& font,
          int points, const Checker& checked, std::size_t longest, const char* program) const;

 private:
  std::optional<int> grade_, sizes_, dpi_;
  std::string image_;
  std::optional<double> apertureMm_, apertureModules_;
  double gain_ = 0;
  std::optional<double> minGrade_;
  char minLetter_ = 0;
  bool taken_ = false;
};

}  // namespace lintok
