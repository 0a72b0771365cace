// SPDX-License-Identifier: Apache-2.0
// Timing trace for the performance script: with LINTOK_TRACE naming a file,
// the program writes a line there (monotonic clock, nanoseconds) when a key
// reaches the data box ("key") and when a repaint of the preview has finished
// ("paint"). Without it nothing is watched.
#pragma once

#include <QObject>
#include <cstdio>

class QWidget;

namespace lintok {

class PaintTrace final : public QObject {
 public:
  // Watches `data_box` and `preview` when the environment asks for a trace.
  static void Install(QWidget& data_box, QWidget& preview);
  ~PaintTrace() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PaintTrace(std::FILE* file, QObject* parent);
  void Write(const char* what);

  std::FILE* file_;
  QObject* preview_ = nullptr;
};

}  // namespace lintok
