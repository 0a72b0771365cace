// SPDX-License-Identifier: Apache-2.0
#include "program_trace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace lintok {
namespace {

std::FILE* TraceFile() {
  static std::FILE* const file = [] {
    const char* path = std::getenv("LINTOK_TRACE");
    return path == nullptr || *path == '\0' ? nullptr : std::fopen(path, "a");
  }();
  return file;
}

}  // namespace

void TraceMark(const char* what) {
  std::FILE* file = TraceFile();
  if (file == nullptr) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(file, "%s %lld\n", what,
               static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
  std::fflush(file);
}

}  // namespace lintok
