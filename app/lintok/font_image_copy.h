// File › Copy in the font-image format: the rich text of the barcode box on
// the clipboard, as Rich Text Format. The bitmap and metafile formats are
// not drawn here; with them checked this copies nothing.
#pragma once

#include "controls/menu_item.h"
#include "controls/rich_text_box.h"
#include "services/copy_output.h"

namespace lintok {

class FontImageCopy final : public CopyOutput {
 public:
  FontImageCopy(const MenuItem& mnuTimg, const RichTextBox& RichBar)
      : mnuTimg_(mnuTimg), RichBar_(RichBar) {}
  void ClipCopy(const std::string& data) override;
  void FreeMetafile() override {}

 private:
  const MenuItem& mnuTimg_;
  const RichTextBox& RichBar_;
};

}  // namespace lintok
