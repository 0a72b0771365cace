// SPDX-License-Identifier: Apache-2.0
// The clipboard, pause, OCR face and printer of a copy, in memory: the
// clipboard logs (and can refuse) each write, the pause counts its waits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/printer_metrics.h"
#include "output/copy_clipboard.h"
#include "output/ocr_font_presence.h"
#include "output/printer_values.h"
#include "output/retry.h"

namespace lintok::testing {

using Lines = std::vector<std::string>;

class LogClipboard final : public CopyClipboard {
 public:
  bool Clear() override { return Write("Clear"); }
  bool SetRichText(std::string_view rtf) override { return Write("RichText " + std::string(rtf)); }
  bool SetCanvasImage() override { return Write("Image"); }
  bool SetMetafilePicture(const MetafilePicture& p) override {
    picture = p;
    return Write("Metafile " + std::to_string(p.mapping_mode) + ' ' + std::to_string(p.x_ext) +
                 'x' + std::to_string(p.y_ext));
  }
  Lines writes;
  int refusals = 0;  // writes refused before the next one takes
  int attempts = 0;
  MetafilePicture picture;

 private:
  bool Write(std::string what) {
    ++attempts;
    if (refusals > 0) {
      --refusals;
      return false;
    }
    writes.push_back(std::move(what));
    return true;
  }
};

class CountingPause final : public Pause {
 public:
  void Wait(int milliseconds) override { waited += milliseconds; }
  int waited = 0;
};

class FixedOcr final : public OcrFontPresence {
 public:
  bool OcrFaceInstalled() const override { return installed; }
  bool installed = false;
};

class CountingPrinter final : public PrinterMetrics {
 public:
  explicit CountingPrinter(PrinterValues& values) : values_(values) {}
  void GetPrinterMetrics() override {
    ++reads;
    values_ = next;
  }
  int reads = 0;
  PrinterValues next;

 private:
  PrinterValues& values_;
};

}  // namespace lintok::testing
