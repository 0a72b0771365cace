// SPDX-License-Identifier: Apache-2.0
// A progress line on standard error for long batches, drawn over itself:
// lines done of the total when the input is a file, else lines done and the
// rate. It appears only when standard error is a terminal and the batch has
// run for a while, and is wiped when the batch ends.
#pragma once

#include <chrono>
#include <optional>

namespace lintok {

class ProgressLine {
 public:
  // `wanted` false (--quiet, or one barcode): never shown.
  explicit ProgressLine(bool wanted);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void LineDone();
  // Takes the line off before a message is written to standard error; the
  // next update draws it again.
  void Wipe();

 private:
  using Clock = std::chrono::steady_clock;
  bool on_ = false;
  bool shown_ = false;
  std::optional<long> total_;
  long done_ = 0;
  Clock::time_point start_;
  Clock::time_point next_;
};

// The number of lines in standard input when it is a regular file, counted
// from where it will be read without moving it.
std::optional<long> LinesInStandardInput();

}  // namespace lintok
