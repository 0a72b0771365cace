// SPDX-License-Identifier: Apache-2.0
// The lines of an input stream, each kept whole up to a bound: however long
// a line is, and whether or not it ends, memory stays within the bound and
// the rest of an over-long line is read past, not kept.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace lintok {

class LineReader {
 public:
  // Lines longer than `longest` bytes (line end not counted) are cut.
  LineReader(std::FILE* input, std::size_t longest);

  // The next line, without its "\n" or "\r\n", every other byte kept (NUL
  // included); false at the end of the input. `cut` tells that the line
  // was longer than the bound and holds only its first `longest` bytes.
  bool Next(std::string& line, bool& cut);

  // Whether the input has no more lines (reads ahead when it must).
  bool AtEnd();

  // Whether reading stopped on an error rather than the end.
  bool Failed() const { return std::ferror(input_) != 0; }

 private:
  bool Fill();

  std::FILE* input_;
  std::size_t longest_;
  std::vector<char> buffer_;
  std::size_t start_ = 0, end_ = 0;
};

}  // namespace lintok
