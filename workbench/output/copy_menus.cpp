// SPDX-License-Identifier: Apache-2.0
#include "output/copy_menus.h"

namespace lintok {

CopyFormat CheckedFormat(const CopyMenus& menus) {
  CopyFormat format = CopyFormat::kFontImage;
  if (menus.mnuTimg.Checked()) format = CopyFormat::kFontImage;
  if (menus.mnuBmp.Checked()) format = CopyFormat::kBitMap;
  if (menus.mnuMeta.Checked()) format = CopyFormat::kMetafile;
  return format;
}

}  // namespace lintok
