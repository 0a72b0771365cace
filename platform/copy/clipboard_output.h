// SPDX-License-Identifier: Apache-2.0
// The output side as the program uses it: the copy canvas, the clipboard
// writer and reader, the OCR-B test and the printer values behind ClipCopy
// and the hot key. The main window takes it as its CopyOutput; the key grab
// hands it the hot keys.
#pragma once

#include <memory>

#include "copy/fontconfig_ocr_presence.h"
#include "copy/qt_clipboard_text.h"
#include "copy/qt_copy_canvas.h"
#include "copy/qt_copy_clipboard.h"
#include "copy/qt_pause.h"
#include "output/clip_copy.h"
#include "output/get_printer_metrics.h"
#include "output/hot_key.h"

namespace lintok {

struct ClipboardOutputParts {
  const Settings& settings;
  CopyMenus menus;
  RichTextBox& RichBar;
  EncoderLibraries& encoders;
  // Read again before every copy; none leaves the printer values at 0.
  GetPrinterMetricsFrom* printer = nullptr;
};

class ClipboardOutput final : public CopyOutput {
 public:
  explicit ClipboardOutput(const ClipboardOutputParts& parts);

  void ClipCopy(const std::string& data) override { copier_.ClipCopy(data); }
  void FreeMetafile() override { copier_.FreeMetafile(); }

  // A hot key reported by the key grab (the virtual-key code of the letter,
  // 65 to 67): true when the keystroke is consumed.
  bool HotKeyDown(int key_code) { return hot_key_.KeyDown(key_code); }

  ClipCopier& Copier() { return copier_; }
  HotKeyHandler& HotKey() { return hot_key_; }
  const QtCopyCanvas& PicCopy() const { return canvas_; }

 private:
  QtCopyCanvas canvas_;
  QtCopyClipboard clipboard_{canvas_};
  QtClipboardText text_;
  FontconfigOcrPresence ocr_;
  QtPause pause_;
  PrinterValues no_printer_;
  ClipCopier copier_;
  HotKeyHandler hot_key_;
};

// Needs the Qt application to exist.
std::unique_ptr<ClipboardOutput> MakeClipboardOutput(const ClipboardOutputParts& parts);

}  // namespace lintok
