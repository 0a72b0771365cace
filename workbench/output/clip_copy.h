// SPDX-License-Identifier: Apache-2.0
// ClipCopy: the barcode of the data on the clipboard in the checked copy
// format, replacing what the clipboard held. Font Image copies the barcode
// box's rich text; Bit Map and Metafile encode the data and draw it on the
// copy canvas. Nothing here shows a message: a clipboard step that keeps
// failing is given up silently.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/controls/rich_text_box.h"
#include "core/services/copy_output.h"
#include "core/services/encoder_libraries.h"
#include "core/services/printer_metrics.h"
#include "core/settings.h"
#include "metafile/metafile.h"
#include "output/copy_canvas.h"
#include "output/copy_clipboard.h"
#include "output/copy_menus.h"
#include "output/copy_strings.h"
#include "output/ocr_font_presence.h"
#include "output/printer_values.h"
#include "output/retry.h"

namespace lintok {

struct ClipCopyParts {
  const Settings& settings;
  CopyMenus menus;
  const RichTextBox& RichBar;
  EncoderLibraries& encoders;
  PrinterMetrics* printer;  // read again before every copy; none keeps the values
  const PrinterValues& printer_values;
  CopyCanvas& PicCopy;
  CopyClipboard& clipboard;
  const OcrFontPresence& ocr;
  Pause& pause;
};

class ClipCopier final : public CopyOutput {
 public:
  explicit ClipCopier(const ClipCopyParts& parts) : p_(parts) {}

  void ClipCopy(const std::string& data) override;
  void FreeMetafile() override { LastMetafile.reset(); }

  // The recording of the last Metafile copy, kept until the next one starts.
  std::optional<Metafile> LastMetafile;

 private:
  void StartMetafile();
  void BitMap(const CopyStrings& strings);
  void MetafileCopy(const CopyStrings& strings, int res);
  bool Step(const std::function<bool()>& step) { return Retry(step, p_.pause); }

  ClipCopyParts p_;
  std::unique_ptr<Metafile> MetaDC;
};

}  // namespace lintok
