// SPDX-License-Identifier: Apache-2.0
#include "paint_trace.h"

#include <QEvent>
#include <QWidget>
#include <cstdlib>
#include <ctime>

namespace lintok {

void PaintTrace::Install(QWidget& data_box, QWidget& preview) {
  const char* path = std::getenv("LINTOK_TRACE");
  if (path == nullptr || *path == '\0') return;
  std::FILE* file = std::fopen(path, "a");
  if (file == nullptr) return;
  auto* trace = new PaintTrace(file, &preview);
  trace->preview_ = &preview;
  data_box.installEventFilter(trace);
  preview.installEventFilter(trace);
}

PaintTrace::PaintTrace(std::FILE* file, QObject* parent) : QObject(parent), file_(file) {}

PaintTrace::~PaintTrace() { std::fclose(file_); }

void PaintTrace::Write(const char* what) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(file_, "%s %lld\n", what,
               static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
  std::fflush(file_);
}

bool PaintTrace::eventFilter(QObject* watched, QEvent* event) {
  if (watched == preview_ && event->type() == QEvent::Paint) {
    // The preview paints now (through its own event handler, past this
    // filter); the line is written once it has.
    watched->event(event);
    Write("paint");
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched != preview_) Write("key");
  return QObject::eventFilter(watched, event);
}

}  // namespace lintok
