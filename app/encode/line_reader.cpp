// SPDX-License-Identifier: Apache-2.0
#include "line_reader.h"

#include <algorithm>
#include <cstring>

namespace lintok {

LineReader::LineReader(std::FILE* input, std::size_t longest)
    : input_(input), longest_(longest), buffer_(64 * 1024) {}

bool LineReader::Fill() {
  start_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), input_);
  return end_ > 0;
}

bool LineReader::AtEnd() { return start_ == end_ && !Fill(); }

bool LineReader::Next(std::string& line, bool& cut) {
  line.clear();
  if (AtEnd()) return false;
  // One byte beyond the bound is kept, so that a line of the longest length
  // ending in "\r\n" is still whole.
  const std::size_t kept = longest_ + 1;
  std::size_t length = 0;  // of the whole line, kept or not
  for (;;) {
    const char* from = buffer_.data() + start_;
    const auto* newline = static_cast<const char*>(std::memchr(from, '\n', end_ - start_));
    const std::size_t run =
        newline != nullptr ? static_cast<std::size_t>(newline - from) : end_ - start_;
    if (line.size() < kept) line.append(from, std::min(run, kept - line.size()));
    length += run;
    start_ += run;
    if (newline != nullptr) {
      ++start_;
      break;
    }
    if (!Fill()) break;
  }
  if (length <= kept && !line.empty() && line.back() == '\r') line.pop_back();
  cut = line.size() > longest_;
  if (cut) line.resize(longest_);
  return true;
}

}  // namespace lintok
