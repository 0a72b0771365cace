// SPDX-License-Identifier: Apache-2.0
#include "progress_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace lintok {
namespace {

constexpr auto kQuietStart = std::chrono::milliseconds(500);  // short batches show nothing
constexpr auto kEvery = std::chrono::milliseconds(100);

}  // namespace

std::optional<long> LinesInStandardInput() {
  struct stat status {};
  if (fstat(STDIN_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  off_t at = lseek(STDIN_FILENO, 0, SEEK_CUR);
  if (at < 0) return std::nullopt;
  long lines = 0;
  char buffer[65536];
  char last = '\n';
  for (;;) {
    const ssize_t got = pread(STDIN_FILENO, buffer, sizeof buffer, at);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    for (ssize_t i = 0; i < got; ++i) lines += buffer[i] == '\n';
    last = buffer[got - 1];
    at += got;
  }
  return lines + (last != '\n');
}

ProgressLine::ProgressLine(bool wanted)
    : on_(wanted && isatty(STDERR_FILENO) == 1), start_(Clock::now()), next_(start_ + kQuietStart) {
  if (on_) total_ = LinesInStandardInput();
}

void ProgressLine::LineDone() {
  ++done_;
  if (!on_) return;
  const Clock::time_point now = Clock::now();
  if (now < next_) return;
  next_ = now + kEvery;
  if (total_) {
    std::fprintf(stderr, "\rlintok-encode: %ld/%ld lines\033[K", done_, *total_);
  } else {
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::fprintf(stderr, "\rlintok-encode: %ld lines, %.0f lines/s\033[K", done_,
                 seconds > 0 ? static_cast<double>(done_) / seconds : 0.0);
  }
  std::fflush(stderr);
  shown_ = true;
}

void ProgressLine::Wipe() {
  if (shown_) std::fputs("\r\033[K", stderr);
  shown_ = false;
}

ProgressLine::~ProgressLine() { Wipe(); }

}  // namespace lintok
